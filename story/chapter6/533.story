@1 black | ore closed | close
[wait 0.5] [music 22]
@2 | ore closed | face | think
影も、袋も、電話も、いったん床に置く。\n残すのは、顔と、声だけ。
@5 white | kano away | wide
後ろ姿ばかりの一週間を、\n月曜まで巻き戻して、\nこんどは、正面へ回りこむ。
@6 campus day | flashback
[fade]
@7 lecture_hall dusk | kano neutral left | ore neutral right | flashback
[tap]
[music 11 fade] [fade]
@8 | kano evasive | close | flashback
kano: 図書館でレポート。ひとりで。\n……ほんとだよ？
@9 | kano sad | face | flashback
言ったあと、彼女は俺を見ていた。\n逃げきった人の目ではなかった。\n何かを、待っている目だ。
@10 mall day | kano date fluster | close | flashback
お父さんに、どうかなって。ほんとだよ？\nすっごく並んでて。ほんとだよ？\n風邪がぶり返して。ほんとだよ？
@11 black | ore surprised | close | focus
……同じ言葉が、ついている。\nウソのうしろにだけ、\n荷札みたいに、律儀に。
[fade]
@12 restaurant day | kano date tender | close | flashback
なんでもない日が好き、には、なかった。\n楽しみ、にも、なかった。\nほんとうのことに、彼女は念を押さない。
@13 park night | gal serious | close | flashback
gal: 靴はウソつかないよ。\nつくのは、上に乗ってるほう。
@14 | gal tender | flashback
gal: でもウソにも、いろいろあるからさ。
@15 mall day | kano date evasive point | flashback
kano: 黒は、季節じゃないよ。\n茶色は方角が悪いし。
@16 black | ore wry | close
へたすぎる。\n鳩の数まで合わせたがる人が、\nウソだけ、あんなに雑なわけがあるか。
[fade]
@17 cinema film | film | flashback
手袋と、切符と、ボタン。\n探偵のうしろで、\n犯人は、落とし物をしつづけていた。
@18 cinema film audience | kano date sad | close | flashback
あのとき彼女は、スクリーンを見ていなかった。\n横顔だと思っていたが、ちがう。\nこっちを向いていた。
@19 | kano date tender | face | flashback
kano: 気づいてるんだよ、あの人。\n……ずっと、ふり向いてほしいんだよ。
@20 black | ore sad | close
見つけてほしかったのか。\nでも、それなら、なぜ自分から言わない？\n何を、待っている？
@21 bar night | gal cold chin | flashback
gal: ウソだね。\nいま、つま先が出口のほう向いた。
@22 black | ore shock | face
……待て。\nウソのへたな人間は、もうひとりいる。
@23 | gift_sneakers | flashback
会って二日の人に、三秒でばれたウソだ。\n毎日、俺のあくびを数えている人に、\n八か月も通じていたはずがない。
@24 campus day | kano smile | flashback | petals ginkgo
kano: ねえ、[俺]くん。\nあの靴、元気？
@25 restaurant day | kano date sad | close | flashback
kano: それで、おしまい？\n……そっか。
@26 doorway day open | kano tender reach to-arm left x=130 | wide | dream
あれは、質問ではなかった。\nドアを押さえて、待っていてくれたのだ。\nいまなら入れるよ、と。
@27 | kano sad clasp | dream
何度も、何度も。\n俺はそのたびに、笑って前を通りすぎた。
@28 genkan night hers | think
押さえる腕だって、いつかは疲れる。\nそのとき隣に誰かがいたとして、\n俺に、何が言えるだろう。
@29 bar night | gal worried | close | flashback
gal: ……言いなよ。\nここ、話が外に出ない店だから。
@30 campus day | kano tender | face | flashback
kano: 大事にしてくれて、ありがとう。
@31 white | kano moved clasp
あのとき、どんな顔をしていたか。\n五日もかかって、やっと見えた。\n泣くのを、がまんしていたんだ。
@32 bar dusk | gal date worried gift napkins left | ore cry right | cafe_table
[music off fade] [fade]
[gauge gal]
目を開けると、紙ナプキンが\n山盛りで差し出されていた。
@33 | ore sad | close
彼女が何をしたのかは、まだわからない。\n百日の中身は、やっぱり、どちらにも読める。
@34 | dim | item_memo
わかったのは、俺が何をしたかだ。\nこっちは、ひと通りにしか読めない。
@35 | ore closed | close | water_sip mug
冷めきったコーヒーを、一気に飲んだ。\n苦くて、目がよく開いた。
@36 | ore serious | close
会いたい、と思った。\n確かめたい、ではなく。\n今週、初めてのことだった。
-> 536
