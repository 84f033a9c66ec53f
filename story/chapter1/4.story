@1 campus_gate dusk
[wait 0.5] [music 3]
@2 library dusk | ore worried walk | wide
図書館のいつもの席に、彼女はいなかった。\n一階から四階まで、二周した。
@3 back_street dusk | ore sad hold pouch | wide pan-right
ポーチを持ったまま、一時間さまよった。\n気づけば駅の裏手の、知らない路地。\nその奥に、見慣れたミント色が―― [music off fade]
@5 back_street dusk | kano smile clasp x=-90 | otoko shadow dark bend x=60 | wide pan-left
いた。[カノジョ]だ。\n隣に、やたらと背の高い影がいる。\n影は身をかがめて、\n彼女の耳もとで、何か言った。
@6 | ore shock | close tilt | shock
ore: ……っ！\nリ、リツ、背が伸びたなあ……！ [shake 2 0.3]
@7 | ore fluster run x=-60 | signboard x=150 | wide | speed
そんなわけがない。彼女がこっちを向く。\n俺はとっさに、看板の裏へ飛びこんだ。\n地面が、妙にやわらかかった。
@8 | drunk shock | close tilt-left | focus
酔っぱらい: いてててて！　人が寝てるでしょうが！\n若いってのは罪だねえ！\nおじさん、踏まれるのは会社で足りてるの！
@9 | drunk angry point left | ore fluster clasp crouch right | signboard right | wide
口の形だけで、二十回あやまった。\nおじさんの人事への不満をひととおり聞き、\nおそるおそる、看板から顔を出す。 [music 21]
@10 | kano neutral walk distant | pan-left
影は、消えていた。\n彼女はひとり、図書館と反対へ歩いていく。
@11 | ore serious | face
見まちがいだと思いたかった。\nでも、あの影を見あげたときの横顔は、\nほめられた子どもみたいに、光っていた。
@12 | ore away | wide pan-left
[music off fade] [fade]
-> 5
