@1 sweets_shop dusk
[loading]
[wait 0.5] [music 6]
[fade]
@2 | dim | item_ticket
[use ITEM_TICKET]
@3 | clerk neutral hold ticket left | ore doubt right
[tap]
甘味処こはぜ。席は障子で仕切られている。\n券を受け取った店員さんは、\nどう見ても、券を配っていた人だった。
@4 | clerk neutral | close
店員: よく似ていると言われます。\nご本人確認をいたします。[俺]さま。\n無料の[俺]さま、奥のお席へどうぞ。
@6 | ooya surprised y=-60 | sweets_table | medium
名前を聞いて、向かいの客が顔をあげた。\n[カノジョ]のアパートの、大家さんだ。
@7 | ooya worried cover | close
大家さん: あらあら、二〇三号室の。\nあの子、毎晩三時まで電気がついてるのよ。\nとん、とん、とん、って音がして。
@8 | ore worried | close | think
午前三時に、とん、とん、とん。\nレポートは、そんな音を立てない。\nわら人形なら、立てる。
@9 | ooya smile left | ore wry scratch right
ore: キーボードじゃないですかね。\n彼女、筆圧が強いので……。
@10 | ooya laugh cover
大家さん: まあまあ。でもねえ、あの子、\n夏ごろから、きれいになったわよ。\nあなた、何かしてあげたの？
@11 | anmitsu
何もしていない。\n考えるのをやめて、黒蜜をかけた。
@12 sparkle | ore closed clasp
寒天はいい。向こうが透けて見える。\n隠しごとをしない食べ物だ。\n三口目で、俺はほとんど悟りかけた。
@13 sweets_shop dusk | ore shock | close tilt | shock
店員: 四名でご予約の、[カノジョ]さま。\n無料のお客さまの、お隣へどうぞ。 [music off] [shake 3 0.4]
@14 | buchou shadow back x=0 scale=0.7 | mame shadow back x=210 scale=0.7 | kano shadow back x=70 scale=0.75 | ritsu shadow back x=140 scale=0.75 | shoji | ore shock cover sit x=-170 y=-110 | medium
[tap]
障子一枚の向こうに、影が四つ並んだ。\n俺は寒天をくわえたまま、壁の一部になった。
-> 129
