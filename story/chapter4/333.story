@1 izakaya_front night | ore worried
[wait 0.5] [music 8]
@2 | ore fluster fists
ore: 聞いてくれよ。まず朝、部室に来るなって。\nそれで夕方、並木道でごみ箱を開けてて、\nいや俺じゃなくて、[カノジョ]が。
@3 | gal surprised wave left | ore fluster right
gal: 待って待って、蛇口こわれてる。\nウチ、まだ片足、店ん中だし。
@4 | ore sad | close pan-right
ore: ごめん。夕方から、ずっと、\n十時になったら話せると思ってたんだ。
@5 | gal wry scratch | close pan-left
gal: ……報告しろっつったの、ウチか。\nはいはい、ぜんぶ聞いたげるから。\nこぼさないように、持ってな。
[gauge gal]
-> 309
