@1 campus_gate day
[loading]
[wait 0.5] [music 2 fade]
[tap]
[fade]
@3 corridor day | ore think hold memo left | notebook_bushitsu
[tap]
三限、四限と、講義が頭の上を通過した。\nノートには「部室」と七回書いてある。
行くと決めると、行けないものだ。\n図書館に寄り、購買に寄り、掲示板を熟読した。
テープのおかげで、足音はしない。\nぺたんと鳴らない俺は、\nいるのかいないのか、自分でもあやしい。
@4 sky dusk
[fade]
@5 campus dusk | kano sigh walk distant x=-120 | pan-left | petals ginkgo
[tap]
部室棟へつづく、いちょう並木。\n地面ばかり見て歩く人がいた。\n[カノジョ]だった。
@6 | kano worried bend x=30 | close pan-left | petals ginkgo
ベンチの下をのぞく。落ち葉をかきわける。\nあのきれい好きが、\nごみ箱のふたまで開けている。
@7 | kano shock cover pale | close pan-right
顔が、紙のように白い。\nあんな[カノジョ]は、見たことがない。
@8 | kano worried back right | ore away left
[turning-point]
* 軽く\n声をかける -> 304
* 引きとめて\n聞く -> 315
@9 | ore serious | close pan-left
[fade]
