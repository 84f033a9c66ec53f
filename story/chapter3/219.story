@1 izakaya night
[loading]
[wait 0.5] [music 3]
@3 | beer
午後十時。ジョッキが二重に見える。\n何杯目かは、わからない。\nいつも数えてくれる人が、いないからだ。
@5 | ore sad drink | izakaya_table | tilt
その人はいま、あの部屋にいる。\nいっしょにいるのが風邪なのか、\nほかの何かなのかは、わからないままだ。
@6 | gonda serious point left | ore sigh right | izakaya_table
ゴンダ: 論告。被告人の「友だち」は、\n疑うくせに聞かず、聞かぬくせに飲む。\n求刑は、水。
@7 | ore sad | close
ore: ……友だちは、もういいんだって。\nくたびれて、穴があいて、みっともなくて。\n捨てられて当然だって、言ってる。
@9 gloom | ore closed armless y=270 | izakaya_table
卓に、ひたいをつける。ここが今週の底だろう。\n底というのは、少ししょうゆくさい。
@10 izakaya night | close
[wait 2] [effect SE_SLIDE_DOOR]
[wait 1] [effect SE_WALK_W]
@11 | gal work shadow hip | wide
入口の戸が、景気よく鳴った。\nかつ、かつ、と迷いのない足音が、\n店のまんなかを突っきってくる。
@12 | gal work grin hip | eyelids
顔を上げると、まぶしかった。\nちょうちんの灯を背負って、\nはちみつ色の髪の店員が、仁王立ちしている。
@13 still8
[tap]
@14 izakaya night | gal work grin hold sneaker | close
gal: このボロ靴の持ち主、だーれだ。\n……てか、これ靴で合ってる？\nこんなになるまで歩いた子、初めて見た。\n今夜の優勝なんだけど！
@15 | gonda shock cover left | mame shock right | izakaya_table
ゴンダ: ひどい。遺留品か。\n店員さん、それは燃えるほうのごみだ。
@16 | gal work cold | close | focus
店員は、ゴンダをひとにらみで黙らせた。\n客の悪口は聞き流しても、\n靴の悪口は許さない、という目だった。
@17 | sneaker_cradle
誰もが指先でつまむ、俺の靴。\nそれをこの人は、はがれた底に手を添えて、\nけがをした鳥みたいに持っている。
@18 | ore surprised | close
ore: ……乾いてる。\n泥も、落ちてる。\nひもまで、通し直してある……
@19 | name_badge
胸の名札に、手書きで「くっつー」。\nきれいに塗った爪の先が、\n俺の靴の泥で、まっ黒だった。
@20 | gonda wry point left | ore fluster right | izakaya_table
ゴンダ: 失言を撤回する。\nついでに司法取引だ。持ち主は、これです。
@21 | gal work surprised | face
目が合った。\nその瞬間、満開の笑顔が、\nすとんと落ちた。\n幽霊か、なくした物でも見たように。
@22 | gal work smirk hip
まばたきすると、もう笑っていた。\n絵に描いたような[ギャル]が、\nあごを上げて、俺の返事を待っている。
[question 1]
* 俺の\n相棒です [gal +9] -> 220
* ……俺のです [gal +4] -> 221
* 派手な\n店員だな [gal -2] -> 222
