# The seal comes off the box, and she cannot say it without her tell.
!cleared-road

@1 back_street night | dim | item_box
[wait 0.5] [music off]
ore: ミント色のリボン。\n君が、きのう落としていった箱だ。
@2 back_street night | kano shock fists date | close tilt | focus
kano: 返して！ [shake 3 0.3]
@3 back_street night | ore surprised left | kano shock right date
悲鳴に近かった。\nさっきのけんかの声とも、ちがう。\n笑顔を作るのも、忘れている。
@4 back_street night | ore sad | close
ore: ひと晩じゅう、探したんだな。\n目の下、化粧で隠しきれてない。
@5 back_street night | kano worried clasp date
kano: ……千日目の、プレゼントだよ。\n札に書いてあるでしょう。\n最後のゼロは、シールの下。 [music 11 fade]
@6 back_street night | ore tender | close
ore: 俺も、そう思った。\n指を折って数えて、うれしくて、\nホームでちょっと泣いた。
@7 black | item_box
「祝・100」。その先に、金色の封。\n直径二センチ。俺の幸せは、\nいま、この下にぜんぶ入っている。
@8 back_street night | kano tender clasp date | close
kano: だったら、そのままでいいよ。\nはがさなければ、そこにはゼロがある。\n来月まで、ずっとあるよ。
@9 back_street night | kano moved date | face
kano: 来月までに、ほんとにするから。\nぜんぶ、きれいに終わらせるから。\nね。いつもの、言って？
@10 back_street night | dim | ore closed | close | think
たったの五文字だ。\n言えば、手をつないで帰れる。\nあんなに言いたかったことはない。
@11 back_street night | ore sad | face
ore: まあ……
@12 back_street night | ore serious fists | close
ore: ……よくない。\nぜんぜん、よくないんだ。
@13 back_street night | dim | seal_peel | focus
封のふちに、爪をかける。\n拍子ぬけするほど、かんたんにはがれた。
@14 black | open_box key | shock
ゼロは、なかった。\n「祝・100日」。 [shake 3 0.3]
@15 back_street night | dim | key_tag
ore: ……鍵だ。君の部屋の、合鍵。\n札に、名前が彫ってある。
@16 back_street night | ore wry | close
ore: 俺、もらったことないな。これ。
@17 back_street night | kano sad date | close
kano: ……ほしいって、言わなかったから。
@18 back_street night | kano sad left date | ore serious right | wide
ore: きょうで、百日。さかのぼれば七月だ。\n……あの人との、百日なんだな。
@19 back_street night | dim | open_box letter | think
鍵の下に、\n小さくたたんだ便せんが敷いてあった。\n見なれた、まるい字がすけている。
@20 back_street night | kano shock clasp date | close
kano: だめ。それは、読まないで。\nお願い。それだけは。 [music off fade]
@21 back_street night | dim | ore think | close
読めば、ぜんぶわかる。\nいつからで、どのくらいで、\n俺のことをなんと書いているのかも。
@22 back_street night | ore sad
ore: ……六日間、ずっとこうだった。\n物かげから見て、落とし物を拾って、\n君のいないところで、君を調べた。
@23 back_street night | ore serious | face
ore: もう、紙に聞くのはやめる。
@24 back_street night | dim | ore closed fists | close | focus
[effect SE_KUSHA]
@25 back_street night | kano surprised date | close
[tap]
@26 back_street night | dim | box_returned
ore: 箱は返すよ。手紙は、ごめん、\nしわにしちゃった。
@27 back_street night | ore away | wide
証拠は、これで品切れだ。\n勝ったらしい。\n勝つと、こんなに寒いのか。
@28 back_street night | dim | open_box key
箱を押しつけて、引っこめようとした\n俺の手を――
@29 back_street night | plasters date | focus
[effect SE_CATCH]
@30 back_street night | kano cry clasp date | close
kano: ……なんで、読まないの。\n読んでよ。読んで、怒ってよ。\nわたしの口から、言わせないでよ。
@31 back_street night | ore tender | close
ore: 君の口から、聞きたいんだ。\n声が好きだったから。最初から。 [music 9]
@32 back_street night | plasters date | think
指先が、かたかった。\n百日かけて、知らない手になっていた。
@33 back_street night | kano sad left date | ore tender right
ore: なあ、知ってたか？\n君には、くせがあるんだ。
@34 lecture_hall dusk | kano smile casual clasp | flashback
ore: 図書館でひとり。火曜が初めて。\n日帰り。ほかの人には、あげない。\nそのあと、かならずこう言った。
@35 back_street night | ore sad | close
ore: 『ほんとだよ？』って。\nほんとのときは、一度も言わないのに。
@36 back_street night | kano surprised cover date | close
kano: ……ウソ。\nわたし、そんなこと……。
@37 back_street night | ore serious | close
ore: だから、一回だけでいい。\nあの人を好きじゃないって、言って。\nうしろに、なんにもつけないで。
@38 back_street night | kano worried left date | ore serious right | wide
ore: そしたら、信じる。鍵も、八月も、\nさっきのも、ぜんぶ見まちがいにする。\n逃げるんじゃなくて、信じる。
@39 back_street night | kano smile date | close
kano: かんたんだよ、そんなの。\nわたしは、あの人のことなんか、\n好きじゃない。
@40 back_street night | kano shock cover date | face | shock
kano: ほん―― [effect SE_SHOCK] [shake 3 0.3]
@41 back_street night | dim | kano shock gasp date | close tilt
両手で、口をふさいでいた。\n指のすきまから、\n残りの三文字がこぼれそうだった。
@42 back_street night | ore moved | close
ore: ……もう一回、やってみる？\n何回でも、待つよ。
@43 back_street night | kano cry cover date | close
kano: 好きじゃ、ない。好きじゃない。\n好きじゃ……ほ、……
@44 back_street night | kano cry cover left date | ore sad right | wide
三回やって、三回ともだめだった。\nウソが、こんなにへたな人に、\n俺は百日も、ひとりでウソをつかせた。 [music off fade]
@45 back_street night | ore wry | close
ore: もう、いいよ。\n……あ、いまのは、いつものじゃなくて。
@46 back_street night | kano closed date | close
kano: うん。……わかってる。
@47 sky night
[tap]
@48 back_street night | kano cry date | face
kano: ……好きに、なっちゃった。
@49 black | ore sad | face
数えた。一、二、三。\n数えるのは、いつも[カノジョ]の役だった。\nうしろには、何もつかなかった。
ore: ……そっか。
@50 back_street night | kano cry clasp date
kano: ごめんなさい。\nごめんなさい、[俺]くん。
ore: 六日もかかったよ。\n最初の朝に聞けば、一分だったのに。
@51 back_street night | kano cry left date | ore moved right | wide
ore: ほんとのこと言うときの君は、\nそんな声だったんだな。
-> 607
