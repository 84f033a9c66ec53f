@1 mall day
[loading]
[wait 0.5] [music off]
[tap]
[music 17 fade] [fade]
@2 | crowd distant | wide
[tap]
ひよりモールは、秋のセール中だった。\n床がぴかぴかで、なんでも映る。\n俺の右足のピンクも、二倍になる。
@4 | old_sneaker taped
隣が新しい靴だと、さすがにこたえた。\n靴屋の前で、足が勝手に止まる。\nスニーカー、二千九百八十円。
@5 | kano date neutral left | ore think chin right
kano: どうしたの？　立ち止まって。
@6 | sale_rack
ore: これ、買おうか。\nその靴の横をテープで歩くの、\n申しわけなくなってきた。
@7 | kano date shock fists | close pan-left | focus
kano: だめっ！
@8 | kano date fluster wave | pan-left
kano: ……い、色がだめ。\n[俺]くんに、紺は早いと思う。
@9 | kano date evasive left | ore doubt right
ore: 紺に年齢制限があるのか？\nじゃあ、こっちの黒。
@10 | kano date evasive point left | sale_rack scale=0.55 x=150 y=60
kano: 黒は、季節じゃないよ。\n茶色は方角が悪いし、\n緑は、去年おばあちゃんが転んだ。
@11 | kano date serious crossed left | ore wry shrug right
ore: 全色だめじゃないか。\nもう、雨の日は浸水するんだけど。
kano: 晴れの日に歩けばいいと思う。
@12 | kano date serious clasp | close pan-left
kano: とにかく、靴は買わないで。\n長靴も、スリッパもだめ。約束して。
@13 | kano date sad | close pan-left
kano: ……いま買われたら、\n困るの。 [small]
@14 | ore evasive | close pan-right
ore: わ、わかった。買わない。\n……箱のやつも、あるしな。
@15 | kano date tender | close pan-left
kano: うん。箱のも、あるもんね。\n……ねえ、ちょっと先を歩いてみて。\nあの植木まで。ふつうに。
@16 | ore doubt scratch | pan-right
ore: ふつうにって言われると、\nふつうの歩き方を忘れるな。
@18 | ore away distant x=130 | kano date serious chin left
kano: 右肩が下がってる。……うん。\nやっぱり、外側から着くんだ。\nもう一往復、お願いします。
@19 | ore wry walk | wide
ore: これ、何の審査？\n落ちたら、どうなるんだ？
@20 | ore away | wide
答えのかわりに、靴音がついてくる。\n今週はじめて、俺が尾行される側になった。\n背中というのは、ずいぶん心細い。 [effect SE_WALK_W]
@21 | kano date sad clasp | close pan-left
kano: ……あと、\nちょっとだから。 [small]
@22 | wide pan-up
[fade]
-> 404
