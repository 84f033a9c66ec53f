@1 ore_room night dark | ore cold phone
[wait 0.5] [music off] [thread gal] [phone-open]
ore>gal 人手がいる。九時から駅の改札を見張って。動きがあったら十分おきに連絡 [wait 0.3] [effect SE_GIWAKU1]
[wait 3] [read gal]
gal> シフト表かよ　時給いくら？　ウチ相棒のつもりだったんだけど
[tap]
[gauge gal]
-> 419
