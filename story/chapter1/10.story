@1 train night | kano closed x=-25 y=120 | ore shy x=135 | close
[loading]
[wait 0.5] [effect SE_TRAIN1] [music 4]
たったひと駅なのに、彼女は俺の肩で眠った。\n髪から、知らない匂いがする。\n香水じゃない。新品のランドセルみたいな。 [effect SE_TRAIN2]
[wait 2]
[wait 1] [stop SE_TRAIN2]
[fade]
@2 apartment night
[tap]
[effect SE_DOOR_OPEN] [fade]
@3 doorway night open | kano fluster wave
kano: お茶くらい、飲んでいって。\n……あっ。待って。やっぱり三分待って。\nぜったい、のぞかないでね。
@5 doorway night shut | ore surprised
ore: 恩返しの鶴みたいなことを……。\nあ、閉まった。 [effect SE_DOOR_CLOSE]
@7 | ore doubt crossed | close
どすん。がらがら。ずるずる。ばたん。\n何か重いものを、引きずっている。
@8 kano_room night | kano wry home
kano: おまたせ。二分五十秒。\n好きなところに座ってね。\n押し入れの前以外で。
@9 | kano smile home left | ore wry right
ore: おじゃまします。\n……なんで、そこに立ったままなんだ？
@10 | kano evasive home drink x=-120 | wide pan-left
彼女は押し入れを背に、門番のように立ち、\n立ったままお茶を飲んだ。\n窓は、この寒いのに全開だった。
@13 | ore wry | low_table
ore: ……いいお茶だなあ。\nよく冷える。
[fade]
@14 | kano shy home clasp | close
kano: もう、こんな時間。終電まで十二分だよ。\nその靴じゃ、歩いては帰れないでしょ。\n……泊まってく？　おふとん、あるけど。
@15 | ore worried | close | think
見られたくないものがあるのに、\n帰ってほしくはないらしい。\nそして彼女は、また俺の足を見ている。
@16 | kano shy home | low_table
[question 3]
* 押し入れの\n中を見せて [kano -6] -> 32
* きょうは\n帰るよ [kano +0] -> 33
* もう少し\nいっしょにいたい [kano +6] -> 11
