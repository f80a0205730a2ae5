"""Play plan that proves stage 9: five tokens and the goal.

Run from the worktree after building: python3 scripts/stages/proof09.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import *  # noqa: E402,F401,F403

X=lambda v: (lambda s: s['player_x']>=v)
S0=lambda s:s['player_state']==0
G=lambda i,op,v:(lambda s: s[f'gadget_x[{i}]']<=v if op=='<=' else s[f'gadget_x[{i}]']>=v)
plan=[("hold",0,5),("until",firing(RIGHT),X(318),300),("until",0,G(0,'<=',372),400),
 ("hold",RIGHT|JUMP,6),("hold",RIGHT,3),("until",0,lambda s:s['player_state']==4,60),
 ("until",0,G(0,'>=',415),200),("hold",JUMP,16),("hold",RIGHT,10),("until",0,lambda s:s['player_state']==4 or s['player_y']>760,60),
 ("until",0,G(0,'>=',505),200),("hold",RIGHT|JUMP,14),("until",RIGHT,S0,60),
]
plan2=[("until",firing(RIGHT),X(700),300),("until",firing(0),lambda s:True,20),("until",RIGHT,X(705),60),("hold",0,25),
 ("hold",JUMP|RIGHT,17),("until",RIGHT,S0,60),("hold",0,10),("hold",JUMP|RIGHT,17),("until",RIGHT,S0,60)]
plan3=[("until",firing(RIGHT),X(1290),400),("hold",0,25),("hold",JUMP|LEFT,17),("until",LEFT,S0,60),
       ("hold",0,5),("until",RIGHT,X(1500),200),("until",0,S0,60),("until",LEFT,lambda s:s["tokens"]>=4,200),("until",RIGHT,X(1600),200)]
plan4=[("until",firing(RIGHT),X(1760),400),("hold",0,25),("until",0,G(1,'<=',1858),400),
 ("hold",RIGHT|JUMP,6),("hold",RIGHT,3),("until",0,lambda s:s['player_state']==4,60),
 ("until",0,G(1,'>=',1915),200),("hold",JUMP,16),("hold",RIGHT,10),("until",0,lambda s:s['player_state']==4 or s['player_y']>760,60),
 ("until",0,G(1,'>=',1995),200),("hold",RIGHT|JUMP,14),("until",RIGHT,S0,60),
 ("until",firing(RIGHT),lambda s:s['player_state']==5,600),("hold",0,320)]


if __name__ == "__main__":
    masks = plan_inputs(9, plan + plan2 + plan3 + plan4, verbose=False)
    print(record(9, masks, "stage09"))
