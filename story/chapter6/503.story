@1 park day | gal date serious left | ore evasive right
[wait 0.5] [music 11 fade]
@2 | ore evasive | face
[tap]
@3 | ore think chin | think
空気が重い。こういうとき、俺の口は\n持ち主に無断で、非常口を探す。
@4 | gal date neutral | wide
目の前には、五時起きの巻き髪。\nきょうの俺は、彼氏役。\n冗談の材料は、そろっている。
@5 swirl | ore grin left | gal date laugh reach to-arm right
「は？　百年早いし」と笑われて、\n肩を一発はたかれて、この話はおしまい。\nそこまで、はっきり見えた。
@6 park day | ore smirk | close
われながら、気のきいた脱出だ。\nそう思ったときは、たいていちがう。
@7 | gal date surprised left | ore grin shrug right
ore: そのときは、[ギャル]に乗りかえるよ。\nちょうど予行演習もしてるし。 [music off fade]
@8 | gal date cold | face
gal: …………それ、本気？
@9 | ore fluster wave
ore: え。いや、冗談……。\nここ、はたかれる予定だったんだけど。 [music 17]
@10 | gal date cold crossed
gal: だよね。\nウチ、予備の靴じゃないから。\nいつものが濡れた日だけ、出すやつ。
@11 | gal date sad | close
gal: あなたでなくても、ってやつはさ、\nもう一生ぶん、聞いたの。
@12 | gal date serious point
gal: 本気じゃないなら、二度と言わないで。\n……本気のときも、きょうは言うな。
@13 | gal date away left | ore sad right
ore: ごめん。\nいちばん言っちゃいけない相手だった。
@14 | gal date sad | wide
[gauge gal]
[wait 0.1] [music off fade]
-> 506
