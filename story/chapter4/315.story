@1 campus dusk | kano worried back right | ore away left
[wait 0.5] [music 2]
@2 | ore worried | close pan-left
ore: [カノジョ]。どうしたんだ。\n顔、まっさおだぞ。
@5 | kano shock clasp | pan-right
kano: [俺]くん！？　いつのまに……足音は？\nな、なんでもないの。\nわたし、急ぐから。あしたね。
@6 | kano away | petals ginkgo
[カノジョ]が背を向ける。\nここで「うん、あした」と言うのが、\nいつもの俺だ。 [music off fade]
@7 | ore serious | face
ひざに、落ち葉のくずがついていた。\nなんでもない人は、地面に、ひざをつかない。
@8 | caught_wrist
気づいたら、手首をつかんでいた。\n絆創膏の指が、土で汚れている。 [effect SE_CATCH]
kano: ……落としもの、しただけ。\nたいしたものじゃないの。\nペン。そう、ペンだよ。
@9 | kano evasive left | ore doubt right
ore: ペンで、ごみ箱まで開けるか？\nどんなやつ。見つけたら拾っておくよ。
@10 | kano surprised | face
手の中で、脈が跳ねた。
@11 | kano dark | close pan-right
kano: 探さなくていいよ。\nもし見つけても、ぜったい開かないで。\n……ね？　お願いします。 [music 11 fade]
@12 | ore shock | close tilt pan-left
敬語が出た。最終警告だ。\nそもそも、ペンというものは、\n開かない。
@13 | kano worried point | pan-right
[カノジョ]は指を折って、つぶやいている。\n教室は見た。図書館も、学食も見た。\n残っているのは――
@14 club_room dusk | sensei sit closed crossed x=90 | wide pan-right | flashback
部室だけ、らしい。\n朝から先生がロッカーの前で昼寝していて、\nどうしても近づけなかったのだという。
@15 campus dusk | ore think chin | pan-left | think
「部室に来なくていい」の意味が、わかった。\n開かれたくない何かが、あの部屋にある。
@16 | kano sad clasp | close pan-right
目の前には、泣きそうな恋人。\n五十歩うしろには、部室棟。\n俺の体は、ひとつしかない。
@17 | ore serious | face | think
[turning-point]
* いっしょに\n探すよ -> 316
* 先に\n部室へ行く -> 317
