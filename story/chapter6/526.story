@1 downtown day
[loading]
[wait 0.5] [music 15]
[tap]
[tap]
[fade]
@2 | kano date away distant
[tap]
土曜の人ごみは、尾行にやさしい。\n交差点の手前で、その背中が、ふいに止まった。
@3 | kano date sad clasp | peek
ショーウィンドウを見ている。\n信号が青になっても、動かない。
@4 | gal date neutral left | ore doubt right
ore: 何を見てるんだろう。\nここからだと、ガラスが光って……。
@5 | gift_sneakers
雲が動いて、見えた。\n白いスニーカーだ。あれと、よく似た形の。
@6 | ore sad | close
ore: ……そうだ。五円。\nどこかで聞いたと思ったら。
@7 | gal date worried | close
gal: ボロくん？　足、止まってる。
@8 | ore closed | close | think
ore: おとといの、靴をあげると、って話。\n俺、二月に聞いてたんだ。
[music off fade] [fade]
@9 park day winter | flashback
[wait 0.3]
@10 | kano smile gift winter | flashback
kano: 二周年、おめでとう。うるう年こみで\n七百三十一日、おつかれさまでした。\n開けてみて。
@11 | gift_sneakers | flashback
kano: ひもはね、自分で通したの。三時間かけて。\nこれで、どこまでもいっしょに歩けるね。
@12 | kano shy winter left | ore moved clasp sneakers winter right | flashback
ore: ありがとう。一生履く。\nいや、一生もつように、そっと履く。
@13 | kano smile show winter | close | flashback
kano: では、五円ください。\n靴をただであげると、その人、\nそれを履いて遠くへ行っちゃうんだって。
@14 | ore fluster shrug winter | flashback
ore: 五円、五円……ない。\n千円札じゃだめ？　二百足ぶん。
@15 | kano pout crossed winter | flashback
kano: だめ。ご縁は、おつりが出ないの。\nしかたないなあ。つけにしておきます。
@16 | kano tender winter | close | flashback
kano: いつか、ちゃんと払ってね。\nそれまで、どこにも行っちゃだめだよ。
@17 downtown day | five_yen
[music 20 fade] [fade]
@18 | ore sad | close
ore: まだ、払ってない。\n靴のことを考えないようにしてたら、\n五円ごと、忘れてた。
@19 | gal date sad left | ore wry right
ore: 遠くへ行くのは俺のはずなのに、\nなんで、あっちが行っちゃうんだろうな。
@20 | gal date sad | close
gal: ……先に離れたの、\nどっちだったんだろうね。
@21 | ore surprised | close
ore: え？
@22 | gal date neutral point
gal: 歩きだした。行くよ。\n信号、点滅してる。
@23 | crowd | gal date walk left | ore walk worried right | wide
ore: あの店の前で、五十秒も止まってた。\n急いでるはずなのに。
@24 | gal date think walk
gal: 数えたんだ。うつってんじゃん。
@25 | ore wry walk
ore: 二年八か月も隣にいれば、うつるよ。\nなのに、変わったのには気づかなかった。
@26 | gal date serious | close
gal: ほんとに？\n靴底って、ある日いきなりは、はがれないよ。\n最初にちょっと浮いた日が、絶対ある。
@27 | gal date serious left | ore worried right
gal: あの子、いつから変わった？\nなんで、変わったと思う？
@28 | kano date away distant | petals ginkgo
二十歩先の背中に、聞くわけにはいかない。\n俺は自分の中の、ポケットの底のほうを探った。
@29 | ore think | close
ore: 最初に、浮いた日……。
@30 | gal date serious | face
[question 5]
* 七月の、\nあの夜だ [gal +9] -> 527
* 俺が\n退屈だから [gal +4] -> 528
* あの男の\nせいだ [gal -2] -> 529
