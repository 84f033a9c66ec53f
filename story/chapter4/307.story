@1 street night down | medium pan-right
[loading]
[wait 0.5] [music off fade]
[tap]
午後十時前。商店街は、\nシャッターの音で一日をたたんでいる。
@2 | ore sad walk
[カノジョ]は、何かを必死に探していた。\n俺も一日、何かを探していた気がする。\nわかったことは、けさより減った。
[fade]
@3 izakaya_front night | ore neutral phone back
わらじ屋のちょうちんが見えると、\n肩から、少し力が抜けた。\nきのう知ったばかりの人なのに。 [music 8]
[thread gal] [phone-open]
ore>gal 店の前にいます。何もしない、は失敗しました
[phone-close]
[fade]
@4 | ore closed crossed | wide
[tap]
[fade]
@5 | izakaya_smoke | gal sigh rub back x=-120
戸が開いて、焼き鳥の煙と[ギャル]が\nいっしょに出てきた。目をこすり、\n左足を、ちょっとかばっている。 [effect SE_SLIDE_DOOR]
@6 | gal smirk hip | close pan-left
gal: おまたせ〜。団体ふたつで、死んだわ。\nで、言いつけ破ったボロくん。\n第一声は？
[question 1]
* 聞いてくれよ [kano +0] [gal +4] -> 333
* 遅いよ [kano +0] [gal -2] -> 308
* 仕事\nおつかれ [kano +0] [gal +9] -> 334
