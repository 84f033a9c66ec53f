@1 park day | ore think chin
[wait 0.5] [music off fade]
@2 | ore closed | close
たぶん、許してしまう。\nそう答えて、その先を想像してみた。
@3 ore_room dusk | ore aged closed | close | water_sip mug | flashback
八十歳の俺が、お茶をすすっている。\n土曜日なので、妻は出かけている。\n三千回目の「同じ場所」へ。 [music 11]
@4 | pocket_nap | flashback
パーカーのポケットは床まで垂れて、\n孫がひとり、中で昼寝をしている。
@5 | ore aged closed | close | flashback
老人は、おだやかに笑っていた。\nおだやかなだけで、\n何年も、誰とも目が合っていない。
@6 park day | gal date doubt crossed
gal: いま、すっごい遠くまで行ってたね。\nで、それ、怒ったあとに許すの？
@7 | gal date neutral left | ore wry right
ore: いや。怒るところは、とばして。
@8 | ore sad | close
ore: 怒ったら、終わるかもしれないだろ。\nだったら最初から、なかったことに。
@9 | gal date serious | close
gal: 正直なのは、えらい。\nでもそれ、許すって言わないよ。\n欠席って言うの。
@10 | gal date neutral left | ore sigh right | wide
けんかの回数、ゼロが自慢だった。\n無敗なのではない。\n一度も、試合に出ていないのだ。
@11 | gal date wry
[gauge gal]
@12 sky day
[wait 0.1] [music off fade]
-> 506
