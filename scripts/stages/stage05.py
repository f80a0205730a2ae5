"""Stage 5: a starry night over the cliffs, full of things that fly.

New over stage 4:
- The rapid-fire talisman lies at the start: the flyers of this stage are
  shot on the wing, and a held button fires twice as fast.
- Bouncers rise and sink in the pits, between an overhang and the depths,
  and drift their shots towards the player: cross when one is low.
- Ceiling divers wait under a low gallery and drop when the player passes
  beneath: pass quickly, or shoot them as they come down.
- Homing flyers keep their distance over the sky road and fire aimed shots;
  a drifter flees the player across the sky.
- One-way ledges in the gallery let the player jump up through them to a
  shelf with a token.
Climbs from stage 4 come back: a cliff chimney up to the sky road, a long
way west over the gallery's roof, and a last climb to the goal on the peak.
"""
from kit_stages04_06 import *

F = 100          # the valley floor
b = TallBuilder(floor=F)
b.walls()

# --- The valley: the talisman, then a pit with a bouncer ---------------------
b.base(3, 33, F)
b.start(8)
b.put(22, F - 3, RAPID_FIRE)
b.coins(12, 18, F - 4)
b.coins(26, 32, F - 4)
b.enemy(40, BOUNCER, top=F - 4)
b.coin_arc(33, 47, F - 6, height=4)
b.base(47, 70, F)

# --- The gallery: a low roof with divers under it -------------------------
# One long roof of rock from the world's west wall to the chimney: the
# bouncer in the first pit turns under it, the divers hang from it.
b.ceiling(3, 131, F - 24, F - 40)
b.stalactites(6, 60, F - 24, every=9, length=(2, 3, 2))
b.stalactites(114, 128, F - 24, every=9, length=(2, 3, 2))
for c in (78, 96, 114):
    b.put(c, F - 22, DIVER)
b.base(70, 131, F)
# A shelf over the gallery's floor, reached from a one-way ledge.
b.one_way(84, 93, F - 6)
b.ledge(96, 110, F - 12, 2)
b.token(104, F - 16)
b.coins(72, 82, F - 4)
b.coins(112, 128, F - 4)

# --- The cliff chimney up to the sky road --------------------------------
S = b.chimney(136, F, 7)            # the sky road's row
for r in (F - 26, F - 46, F - 66):
    b.coins(150, 154, r)

# --- West over the gallery's roof, for a token -------------------------------
b.ledge(3, 127, S - 6, 3)
b.ledge(128, 135, S + 2)            # a step from the chimney's last ledge
b.enemy(60, HOMER, top=S - 14)
b.enemy(20, HOMER, top=S - 14)
b.coins(30, 110, S - 10, step=5)
b.token(8, S - 10)

# --- The sky road, on rock spires ------------------------------------------------
b.ledge(160, 330, S, 4)
for c in (196, 262, 300):
    b.trunk(c, c + 3, S, BOTTOM)
b.coins(176, 190, S - 4)
b.enemy(215, HOMER, top=S - 14)
b.pit(226, 235, S)
b.enemy(230, BOUNCER, top=S + 20)
b.coin_arc(225, 236, S - 6, height=4)
b.ledge(244, 250, S - 12)           # a spire on the road with a token on its tip
b.trunk(246, 248, S - 10, S - 1)
b.token(247, S - 16)
b.pit(270, 279, S)
b.enemy(274, BOUNCER, top=S + 20)
b.enemy(290, DRIFTER, top=S - 12)
b.enemy(318, HOMER, top=S - 14)

# --- Down the far cliff, ledge by ledge --------------------------------------
b.trunk(331, 334, S, BOTTOM)
b.trunk(365, 368, S + 6, F - 8)
for k, row in enumerate(range(S + 12, F - 10, 12)):
    c0 = 335 if k % 2 == 0 else 355
    b.ledge(c0, c0 + 9, row)
b.base(335, 400, F)
b.put(362, F - 3, EXTRA_LIFE)
b.pit(378, 386, F)
b.enemy(382, BOUNCER, top=F - 4)

# --- The low road: pits with bouncers, a second gallery ---------------------
b.pit(401, 410)
b.enemy(405, BOUNCER, top=F - 4)
b.base(411, 430, F)
b.pit(431, 440)
b.enemy(435, BOUNCER, top=F - 4)
b.base(441, 470, F)
b.ceiling(369, 495, F - 24, F - 40)  # the low road runs under the cliffs
b.stalactites(372, 492, F - 24, every=11, length=(2, 3))
b.ceiling(441, 470, F - 16, F - 24)
b.put(450, F - 14, DIVER)
b.put(462, F - 14, DIVER)
b.pit(471, 478, F)                  # a dip in the road
b.rock(471, F + 10, 478, BOTTOM)
b.token(474, F + 6)
b.base(479, 496, F)

# --- The last climb to the goal on the peak --------------------------------
T = b.chimney(500, F, 7)
b.ledge(490, 499, T + 2)            # the left cliff's crown
# West from the crown over the low road's roof, for the last token.
b.ledge(370, 489, T - 6, 3)
b.coins(380, 480, T - 10, step=5)
b.enemy(430, HOMER, top=T - 14)
b.token(373, T - 10)
b.ledge(524, 596, T, 4)
for r in (F - 26, F - 46, F - 66):
    b.coins(514, 518, r)
b.pit(545, 553, T)
b.enemy(549, BOUNCER, top=T + 20)
b.enemy(570, HOMER, top=T - 14)
b.goal(585, top=T)
print(b.write(5))
