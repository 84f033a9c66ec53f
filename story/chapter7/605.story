# Friday. Her claim: she has never had a present for anyone else. The box refutes it.

@1 back_street night | ore serious point | close tilt | speed
[wait 0.5] [music 13]
@2 back_street night | dim | receipt_taped | focus
[effect SE_GIWAKU2]
@3 back_street night | ore serious | close
ore: 『八月・一泊・二名・沓沢様』。\n宿の領収書だ。\nテープで、つないでおいた。
@4 back_street night | kano shock cover date | close
kano: ……あんなに、こまかくしたのに。\nぜんぶ拾ったの？　ホームで？
@5 back_street night | gal surprised left back date | kano evasive right date
[カノジョ]の目が、[ギャル]へ走った。\n沓沢は、もうひとりいる。妹がひとこと\n「泊まったのはウチ」と言えば、それで済む。
@6 back_street night | gal sigh crossed date | close
[ギャル]は口を開きかけ、\nそれから、自分のつま先を見た。
[fade]
@7 back_street night | kano sad clasp date
kano: ……靴をね、作ってたの。\n練習なんかじゃなくて。\n[俺]くんの、靴。
[fade]
@8 back_street night | kano moved clasp date | close
kano: 来月の二十三日、なんの日かわかる？\nわたしたちの、千日目。\nその日に渡して、驚かせたかった。
@9 back_street night | ore shock | close
ore: 千日目に……。\n俺の、靴を……？
@10 back_street night | plasters date
kano: ウソをついたのも、指を刺したのも、\n遠くまで革を見に行ったのも、\nぜんぶ、そのためだったのに。
@11 back_street night | kano cry date | face
涙が、街灯の光をためて落ちた。\nまずいことに、本物の涙だった。
@12 back_street night | ore worried left | kano cry right date
ore: で、でも、一泊は。\n二名っていうのは。
@15 back_street night | kano cry fists date | close
kano: 車が動かなくなったの。お部屋は、\nふすまで分けた。……これで満足？\nもう、なんにも残ってないよ。
@16 back_street night | ore sad | close
ore: 俺、そんなつもりじゃ……。
@17 back_street night | kano cold date | close tilt-left
kano: 台なしにしてくれて、ありがとう。\nさようなら。
[fade]
@18 back_street night | kano away date | wide
新しい靴が、向きを変えた。\n一歩、二歩。\n数えるくせが、俺にもうつっている。
[fade]
@19 back_street night | ore shock run | speed
ore: 待って。頼むから、待って。
@20 back_street night | kano away left date | ore worried clasp right
ore: 謝る。いくらでも謝るから、\nあとひとつだけ、聞かせてほしい。
@21 back_street night | plasters date four out
七歩目で、止まった。\n戻ってきた[カノジョ]は、\n絆創膏だらけの手を、さし出した。
@22 back_street night | ore worried left x=-50 | kano tender reach to-chest right date x=40
kano: じゃあ、その紙、見せて。\n持ったままの人とは、話せないよ。
@23 back_street night | ore worried | close
ore: ……うん。\nテープのところ、気をつけて。
@24 back_street night | dim | receipt_taped
渡してしまった。\n我ながら、いい人だと思う。
@25 back_street night | kano tender date | face
kano: ほんとに、ていねいに貼ってある。\n[俺]くんの、そういうところ―― [music off fade]
――好きだよ、と続くのだと思った。
@26 back_street night | ore surprised | face
ore: ……[カノジョ]？
@27 black | item_scraps | focus
[wait 1] [effect SE_YABURU]
@28 back_street night | dim | kano cold fists date | close tilt
[wait 1] [effect SE_YABURU]
@29 back_street night | dim | kano dark fists date | face tilt-left
[wait 1] [effect SE_YABURU]
@30 sky night | petals paper
八月が、こんどこそ粉になって、\n夜風に持っていかれた。
@31 back_street night | kano smile shrug date
kano: はい。これで、証拠はなくなったね。\n八月のお話は、おしまい。\nまだ何か、残ってる？
@32 restaurant day | paper_bag | flashback
ore: ……金曜日のデート。\n君は二十分いなくなって、\n紙袋をひとつ、増やして帰ってきた。
[music 11 fade] [fade]
@33 back_street night | kano tender clasp date | close
kano: あれも[俺]くんのだよ。千日目の。\nほかの人に贈り物を用意したことなんて、\n一度もない。……ほんとだよ？
@34 back_street night | dim | ore think chin | close | think
千日目は、一か月も先だ。\nそれをなぜ、きのう受け取った？\nきのうでないと、間に合わなかった？
@35 bar day | kano shy left date | otoko neutral right y=-50 | bar_counter | flashback
きょうの午後、\nバーの植木ごしに聞こえた声が、よみがえる。\n「きょうで、百日ですね」
@36 back_street night | ore surprised | face
ore: 千と、百。\n……ゼロが、ひとつちがう。
@37 back_street night | kano worried left date | ore serious right
ore: 中身の話じゃない。\n誰を祝うためのものか、なんだ。
ore: それは、贈り物そのものに書いてある。
@38 back_street night | ore sad fists | close | focus
ore: これで最後にする。\nはずれていてくれって、思ってるよ。
@40 back_street night | dim | pocket | focus
[evidence 4]
-> 606 614 619
