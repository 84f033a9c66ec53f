!chapter-end

@1 bar night | gal neutral drink left | ore neutral right | bar_counter
[wait 0.5] [music 14]
gal: ……ま、いっか。\n聞いてばっかも、フェアじゃないしね。
@2 | gal think chin | bar_counter
gal: ウチんち、ちっちゃい商売やっててさ。\n継いだのは、うちのバカ兄。\n無口で、猫背で、腕だけはいいの。
@3 | ore neutral drink | bar_counter
ore: へえ。何屋さん？
@4 | gal evasive drink | close
gal: んー、地味なやつ。\nウチも同じこと、やりたかったんだけど、\n兄貴の下は、しゃくじゃん？
@5 | gal wry shrug | bar_counter
gal: で、よその会社、受けたことあんの。\n「わたくし」とか言っちゃって。\nウケるっしょ。三日も練習したし。
@6 | gal sad | close
gal: 最終で落ちた。\n「あなたでなくても、いいんですよね」って。\n……あれ、けっこう残るね。
@7 | gal grin point | bar_counter
gal: はい、ウチの番おわり！　次、そっち。\nずっと聞きたかったんだけど、\nなんであんなボロ、履いてんの？
@8 | old_sneaker taped
ore: ……新しいのは、あるんだ。\n二月に、[カノジョ]がくれた。\n二周年の記念に。
@9 | gal neutral | close
gal: ふうん。どんなの。
@10 park day | gift_sneakers | dream
ore: 白いスニーカー。\nひもだけ、自分でミント色に替えてくれて。\nもったいなくて、箱にしまってある。
@11 bar night | gal cold chin | bar_counter
gal: ウソだね。\nいま、つま先が出口のほう向いた。
@12 | ore wry | close
ore: ……かなわないな。\nうん。箱は、からっぽなんだ。\nこれ、誰にも言ったことがない。
@13 | gal worried | close
gal: ……言いなよ。\nここ、話が外に出ない店だから。
@14 | ore closed drink | bar_counter
ore: 三月に、みぞれの降った夜があったろ。\n駅の階段に、女の子が座ってた。\n黒い髪で、スーツで、マスクして。
@15 | gal neutral | face
gal: …………うん。
@16 | ore sad | close
ore: ヒールが、根もとから折れててさ。\nそれを握って、声を出さずに泣いてた。\nみんな、よけて通るんだ。
@17 | gal sad left | ore sad right | bar_counter
ore: 俺も一回、通りすぎた。\nでも、ストッキングの足が、\n水たまりに、じかに浸かってて。
@18 | gal sad clasp | close
gal: ……それで、戻ってきたんだ。
@19 | cocktail | think
[fade]
@20 still11
ore: 気のきいたことが、何も言えなくて。\n脱いで、そろえて、置いてきた。\n帰りは靴下。あれは冷たかったな。
@21 station_front night | gift_sneakers | think
gal: ……バカじゃん。\n名前も言わないでさ。\nぶかぶかだったと思うよ、その子。
@22 | close | think
[fade]
@23 bar night | ore sad drink | bar_counter
ore: 次の日に言えば、笑い話だったんだ。\nでも「あの靴は？」って聞かれて、\nとっさに「しまってある」って。
@25 | gal worried | close
gal: それから、ずっとか。\n……ねえ。後悔、してる？\nそんな子に、あげちゃったこと。
@26 | ore tender | close
ore: ウソのほうは、毎日してる。\n靴のほうは、一回もないよ。\nあの子、ちゃんと家に帰れたかなあ。
@27 | lace_strap
gal: ……帰れたんじゃない？　知らんけど。\nあ、スマホ、じゃまだね。しまうわ。
@28 | gal away left | ore worried right | bar_counter
ore: どうした？　急に後ろ向いて。
@29 | gal sad drink | close
gal: べつに。……知ってる？　人に靴あげると、\nそれ履いて、遠くに行っちゃうんだって。\n五円もらえば、セーフなんだけど。
@30 | five_yen
ore: 五円……どこかで聞いたな、それ。\nじゃあ、あの子はいまごろ、\nうんと遠くにいるわけだ。
@31 | gal wry point | close
gal: そーかもね。……はい、会議おわり！\nあしたのデートは、探偵禁止。\nちゃんと楽しんでくること。命令ね。
@32 bar_front night | gal away distant
店を出ると、[ギャル]は\n一度もこちらを見ずに、手だけ振った。
@33 street night | ore neutral walk
八か月ぶんの荷物を下ろして、\nポケットが、すかすかする。\nおかげで、底にあったものが見えた。
@34 | ore sad | close | think
俺は日曜から、ウソつきを追いかけている。\n足あとをたどって、たどって、\n着いたのは、自分の玄関だった。
@35 campus dusk | kano sad clasp | close | flashback
隠しごとのある人の顔を、\nあんなによく見分けられたのは、\n毎朝、鏡で見ていたからだ。
@36 residential night | ore serious
あしたは、疑わない。\nそして、できたら、箱の話をしよう。\n……できたら、でいいから。
@37 sky night
それにしても。\n別れぎわの[ギャル]の目は、まっ赤だった。\nあの店に、煙なんて出ていただろうか。
