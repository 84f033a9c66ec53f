@1 crossing dusk | kano date serious left | ore worried right
[wait 0.5] [music off fade]
@2 | ore wry scratch
ore: たしかに。スマホは俺が見てた。\n電話がなければ、電話はできない。
@3 station_front dusk | kano date sigh clasp | close
kano: でしょう？\n……見てたんだよね。ずっと、席で。
@4 crossing dusk | ore evasive | close pan-right
ore: も、もちろん。一歩も動かずに。\nポスターの横なんて、行ったこともない。
@5 | kano date sad left | ore evasive right
kano: ポスターの話は、してないよ。\n……おたがい、映画をよく見てたね。\nおやすみなさい。
@6 gloom | ore sigh
ore: 理屈は、向こうが完璧だ。\nこっちには、この目で見たってことしかない。
@7 station_front dusk | kano date away distant
[wait 2] [effect SE_WALK_W]
@8 sky dusk
[wait 2]
-> 417
