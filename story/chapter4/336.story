@1 bar night | ore closed | bar_counter layered
[wait 0.5] [music 14]
@2 | ore tender | close pan-right
ore: 話すと、息ができるんだ。\n今週ずっと、水の中みたいだったのに。\nここでだけ、顔が水から出る。
@3 | gal shy | face
gal: ……そういうの、ずるいし [small]
@4 | gal shy left | ore surprised right | bar_counter layered
ore: え？　ごめん、氷の音で。
@5 | gal fluster fists | close pan-left
gal: 人をシュノーケル扱いすんなって言ったの！\nマスター、ナッツ！　山盛りで！\n殻ついてて、うるさいやつ！
[gauge gal]
@6 | nuts
ナッツは、すでに置いてあった。\n殻つきで、山盛りだった。
@7 | nut_pass
[ギャル]は三つ続けて割り、\nひとつも食べずに、中身を俺の皿によこした。
@8 | gal sad drink glass | close pan-left
それから、静かになった。\nグラスを回すたびに、層がにごっていく。
[tap]
@9 | gal sad | face
黙ると、別の人みたいだ。\nまつげの下で、何かを言おうか迷って、\nやめたのが、わかった。
@10 | gal closed | close pan-left | think
わかるのだ。俺も毎日やっているから。\nあれは、ポケットに物をしまうときの顔だ。
@11 | gal evasive chin left | ore worried right | bar_counter layered
あんな小さな上着の、どこに入るんだろう。\nきのうから俺は、\n自分の荷物ばかり、ひろげている。
@12 | ore smile | close pan-right
ore: こんどは、そっちの話を聞かせてくれよ。\nシュノーケル、交代しよう。
-> 312
