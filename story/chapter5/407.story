@1 restaurant day
[loading]
[wait 0.5] [music off]
@2 | kano date smile left | ore smile right | dinner_table
[music 6] [fade]
@3 | omurice
皿が置かれると、パセリがこっちへ来て、\nピクルスがあっちへ行く。\nどちらも、何も言わない。長年の貿易だ。
@4 | ore closed point | dinner_table lunch
ore: えー、オムライスの\n語源の話をしてもいいかね。もうしているが。
@5 | kano date serious chin | dinner_table lunch
kano: その前にきみ、私の眼鏡を知らんかね。\nさっき卵で包んだ気がするんだが。
@6 | kano date wry bow closed left | ore wry bow closed right | dinner_table lunch
先生のまねは、彼女のほうがうまい。\nふたりで水を噴きそうになって、\n隣の席に、そろって頭を下げた。
@8 | ore smile | close pan-right
ore: あー、苦しい。\nこんなに笑ったの、いつ以来だろう。
@9 | kano date tender | close pan-left
kano: 外でなら、七十六日ぶり。\n部長が万歩計を川に落として、\n拾いにいく歩数を惜しがった日。
@10 | kano date smile ketchup left | ore tender right | dinner_table lunch
ore: そんなに空いてたのか。\n……ケチャップ、ついてるよ。右。
@11 | kano date shy scratch ketchup | close pan-left
kano: とってあるの。あとで食べるぶん。\n……なあに？　きょうは、よく目が合うね。
@12 | ore serious | close pan-right
ore: うん。……あのさ。\nいまなら、言える気がするんだけど。 [music off fade]
-> 408
