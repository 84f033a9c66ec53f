@1 apartment day | ore think right | gal date fluster reach to-mouth left | close
[wait 0.5] [music 21]
@2 | ore serious right | gal date worried reach to-mouth left | close
物陰で音がしたとき、\n人類が昔から使ってきた手がある。\n俺は、指のすきまから息を出した。
@3 | ore closed right | gal date shock reach to-mouth left
「……なーお」\nわれながら、毛なみまで見える出来だった。\n足音が止まる。
@4 | cat
「なーお」と、塀の上から返事が来た。\n屋根からも来た。車の下からも来た。 [music 7 fade]
@5 residential day | cat scale=0.6 x=-190 | cat scale=0.6 x=190 | cat scale=0.8 y=80 | focus
どうやら俺は、猫の言葉で\n「全員集合」と言ったらしい。\n町内が、合唱になった。
@7 doorway day | kano away home | wide | peek
[カノジョ]はごみ袋を置き、\n「……九匹」とつぶやいて戻っていった。\n俺も、数に入っている。
@8 apartment day | gal date laugh cover | close
gal: む、無理……おなか、栗が……。\n声出さずに笑うの、拷問なんだけど……！ [music off fade]
@9 | gal date moved left | ore wry right | cat x=-20 y=200 scale=0.4 | cat x=70 y=230 scale=0.4 flip | wide
ore: 助かったんだから、いいだろ。\nそれより、この子たち、どうしよう。
@11 | gal date grin left | ore sigh right | wide
[gauge gal]
-> 521
