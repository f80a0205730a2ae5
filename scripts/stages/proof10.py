"""Play plan that proves stage 10: five tokens and the goal.

Run from the worktree after building: python3 scripts/stages/proof10.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import *  # noqa: E402,F401,F403

X=lambda v: (lambda s: s['player_x']>=v)
S0=lambda s:s['player_state']==0
K=lambda n:(lambda s:s['kills']>=n)
plan=[("hold",0,5),("until",firing(RIGHT),X(100),300),("until",firing(0),K(1),500),("until",RIGHT,X(200),300),("hold",0,20),("hold",JUMP,19),("until",0,S0,60),
      ("until",RIGHT,X(330),300)]
import drive  # noqa: E402
drive.FIELDS += ",gadget_y[4]"
GY=lambda op,v:(lambda s: s['gadget_y[4]']>=v if op=='>=' else s['gadget_y[4]']<=v)
plan2=[("until",RIGHT,X(365),100),("until",0,GY('>=',700),400),("hold",RIGHT|JUMP,6),("hold",RIGHT,2),("until",0,lambda s:s['player_state']==4,60),
       ("until",0,GY('<=',570),400),("until",RIGHT,X(520),100)]
plan3=[("until",firing(0),K(2),600),("until",firing(RIGHT),X(900),300),("hold",0,25),
       ("until",LEFT,lambda s:s['player_x']<=935,40),("hold",0,2),("hold",JUMP,10),("until",0,S0,60),
       ("until",firing(RIGHT),X(1280),300),("shoot",0,240)]
plan4=[("until",firing(RIGHT),X(1800),600),("until",RIGHT,lambda s:s["player_x"]>=1950 and s["player_state"]==0,300),("hold",0,12),
       ("hold",JUMP,19),("until",0,S0,60)]
plan5=[("until",RIGHT,X(2240),200),("hold",0,15),("hold",JUMP|RIGHT,19),("until",RIGHT,S0,60),("shoot",0,200),
       ("until",firing(RIGHT),X(2590),300),("until",0,lambda s:s['tokens']>=5 or s['player_y']>650,200),("until",0,S0,60),
       ("hold",JUMP|RIGHT,19),("until",firing(RIGHT),lambda s:s['player_state']==5,600),("hold",0,320)]


if __name__ == "__main__":
    masks = plan_inputs(10, plan + plan2 + plan3 + plan4 + plan5, verbose=False)
    print(record(10, masks, "stage10"))
