# On the step he confesses first, and then he asks.

@1 sky night
[loading]
[wait 0.5] [music off]
@2 back_street night | pan-right
[music 29 fade] [fade]
@3 back_street night | pouch
[tap]
@4 on_the_step
[tap]
鉄の扉の前の段に、並んで座った。\n聞きたいことは、六日ぶんある。\nでも、順番がちがう。
@5 back_street night | ore serious | close
ore: 二月にもらった、白いスニーカー。\n箱にしまってあるっていうのは、ウソだ。
@6 still11
ore: 三月の、みぞれの夜。駅で、\nヒールの折れた子が泣いてて。\nその場で脱いで、あげちゃった。
@7 on_the_step sorry
ore: がっかりされるのがこわくて、\n八か月、からの箱を大事にしてた。\n……ごめんなさい。
@8 back_street night | kano tender date parcel | close
kano: うん。知ってた。七月から。
@9 back_street night | ore shock | close tilt
ore: 知っ……七月から？\n三か月も、ずっと？
@10 back_street night | kano pout crossed date | close
kano: 『あの靴、元気？』って、十一回聞いた。\n靴のことは、怒ってないよ。\n話してくれないのが、さみしかったの。
@11 back_street night | kano moved date parcel | close
kano: ……十二回目は、いらなかったね。\nえらい、えらい。
@12 back_street night | kano neutral left date parcel | ore serious right | close
ore: じゃあ、こんどは俺が聞く。\n物かげからじゃなくて、ここで。
@13 back_street night | ore worried | face
ore: あの人のこと、好きか？
@14 back_street night | kano neutral date parcel | face
kano: ううん。
@15 sky night
待った。一秒、二秒、三秒。\n遠くで電車が行った。\n「ううん」のうしろには、何もつかない。
@16 back_street night | ore cry cover | close
ore: ……う、うう。\nほんとだ。ほんとのやつだ……。
@17 back_street night | kano fluster wave left date parcel | ore cry right | close
kano: え、え、なんで泣くの？\n信じるの、早すぎない？
@18 back_street night | ore moved point | close
ore: 君は、ウソをつくときだけ、\n最後に「ほんとだよ？」って言うんだ。\n今週は、大豊作だった。
@19 back_street night | kano shock cover date parcel | close | shock
kano: い、言わないよ、そんなの！\nほんとだ…………あ。
@20 back_street night | kano fluster cover left date parcel | ore wry right | close
ore: 俺のギターを「上手」って言ったときも、\n俺のカレーを「好き」って言ったときも。\nいま思えば、ついてた。
@21 back_street night | kano shy clasp date parcel | close
kano: わすれて……。もう、いい。見せる。\nこんな顔を見られたあとで、\n隠すものなんて、ないもん。
@22 back_street night | wooden_last
絆創膏の指が、包みをほどく。\n出てきたのは、\n木でできた足だった。\n甲が高くて、少し外を向いている。
@23 back_street night | ore think chin | close
ore: ……なんだろう。初めて見るのに、\n他人とは思えない。
@24 back_street night | kano tender clasp date | close
kano: 木型っていうの。靴を作るための。\n[俺]くんの右足だよ。\nわたしが削ったの。
@25 back_street night | kano pout left date | ore surprised right | close
ore: 靴を……作る？\n君が？　りんごもむけない君が？
@26 back_street night | plasters date
ore: じゃあ、その指は、ぜんぶ……
@27 back_street night | kano shy date | face
[tap]
-> 1002
