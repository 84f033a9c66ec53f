@1 downtown dusk | kano worried left | ore wry right
[wait 0.5] [music off]
@2 | ore wry shrug
ore: 寒天に夢中でさ。いたんだ、隣に？\n走ったのは、ほら、食後の運動。
@3 | kano doubt | face
彼女は、俺の目をじっと見た。\n俺は、信号の赤い人をじっと見た。
@4 | kano sigh clasp | close | focus
kano: ……よかったあ……。\nぜんぶ、だめになるかと思った……。 [effect SE_GIWAKU2]
@5 | ore evasive | close
ひざから崩れそうなほどの、安心ぶりだった。\n聞かれたら「ぜんぶだめになる」話を、\n俺はさっき聞いたらしい。
@6 | kano smile walk left | ore wry walk right | wide
店まで、並んで戻った。\n白玉の話をした。求肥の話もした。\n薄い氷の上を歩くのは、ふたりとも得意だ。 [music 6 fade]
@7 street dusk | kano smile wave | wide
家でレポートのはずでは、とは聞かなかった。\n彼女も、なぜ泣きそうなの、とは聞かなかった。
[gauge kano]
@8 | ore away | wide
[music off fade] [fade]
-> 133
