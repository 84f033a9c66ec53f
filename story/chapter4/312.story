!chapter-end

@1 bar night | gal neutral left | ore neutral right | bar_counter layered
[wait 0.5] [music 14]
gal: ……ま、いっか。\n聞いてばっかも、フェアじゃないしね。
@2 | gal think chin | bar_counter layered
gal: ウチんち、ちっちゃい商売やっててさ。\n継いだのは、うちのバカ兄。\n無口で、猫背で、腕だけはいいの。
@3 | gal neutral left | ore smile right | bar_counter layered
ore: へえ。何屋なんだ？
@4 | gal evasive drink glass | close pan-left
gal: んー、地味なやつ。\nウチも同じこと、やりたかったんだけど、\n兄貴の下は、しゃくじゃん？
@5 | gal wry shrug | bar_counter layered
gal: で、よその会社、片っぱしから受けたわけ。\n「わたくし」とか言っちゃって。\nウケるっしょ。十四社、ぜんぶ落ちたし。
@6 | gal sad | close pan-left
gal: 最後のとこなんか、最終までいってさ。\n「あなたでなくても、いいんですよね」って。\n……あれ、けっこう残るね。
@7 | gal grin point | bar_counter layered
gal: はい、ウチの番おわり！　次、そっち。\nずっと聞きたかったんだけど、\nなんであんなボロ、履いてんの？
@8 | old_sneaker taped
ore: ……新しいのは、あるんだ。\n二月に、[カノジョ]がくれた。\n二周年の記念に。
@9 | gal neutral | close pan-left
gal: ふうん。どんなの。
@10 sparkle | gift_sneakers
ore: 白いスニーカー。\nひもだけ、自分でミント色に替えてくれて。\nもったいなくて、箱にしまってある。
@11 bar night | gal cold chin | bar_counter layered
gal: ウソだね。\nいま、つま先が出口のほう向いた。
@12 ore_room night | empty_shoebox | think
ore: ……かなわないな。\nうん。箱は、からっぽなんだ。\nこれ、誰にも言ったことがない。
@13 bar night | gal worried | close pan-left
gal: ……言いなよ。\nここ、話が外に出ない店だから。
@14 station_front night | station_steps | rain
ore: 三月に、みぞれの降った夜があったろ。\n駅の階段に、女の子が座ってた。\n黒い髪で、スーツで、マスクして。
@15 bar night | gal serious | face
gal: …………うん。
@16 station_front night | rain | heel_grip
ore: ヒールが、根もとから折れててさ。\nそれを握って、声を出さずに泣いてた。\nみんな、よけて通るんだ。
@17 bar night | gal sad left | ore sad right | bar_counter layered
ore: 俺も一回、通りすぎた。\nでも、ストッキングの足が、\n水たまりに、じかに浸かってて。
@18 | gal sad clasp | close pan-left
gal: ……それで、戻ってきたんだ。
@19 | cocktail | think
[fade]
@20 still11
ore: 気のきいたことが、何も言えなくて。\n脱いで、そろえて、置いてきた。\n帰りは靴下。あれは冷たかったな。
@21 station_front night | rain | gift_sneakers
gal: ……バカじゃん。\n名前も言わないでさ。\nぶかぶかだったと思うよ、その子。
@22 | close | rain
[fade]
@23 bar night | ore sad | bar_counter layered x=205
ore: 次の日に言えば、笑い話だったんだ。\nでも「あの靴は？」って聞かれて、\nとっさに「しまってある」って。
@25 | gal worried | close pan-left
gal: それから、ずっとか。\n……ねえ。後悔、してる？\nそんな子に、あげちゃったこと。
@26 | ore tender | close pan-right
ore: ウソのほうは、毎日してる。\n靴のほうは、一回もないよ。\nあの子、ちゃんと家に帰れたんならいいけどな。
@27 | lace_strap
gal: ……帰れたんじゃない？　知らんけど。\nあ、スマホ、じゃまだね。しまうわ。
@28 | gal away left | ore worried right | bar_counter layered
ore: どうした？　急に後ろ向いて。
@29 | gal sad drink glass | close pan-left
gal: べつに。……知ってる？　人に靴あげると、\nそれ履いて、遠くに行っちゃうんだって。\n五円もらえば、セーフなんだけど。
@30 | five_yen
ore: 五円……どこかで聞いたな、それ。\nじゃあ、あの子はいまごろ、\nうんと遠くにいるわけだ。
@31 | gal wry point | close pan-left
gal: そーかもね。……はい、会議おわり！\nあしたのデートは、探偵禁止。\nちゃんと楽しんでくること。命令ね。
@32 street night down | gal away-wave distant
店を出ると、[ギャル]は\n一度もこちらを見ずに、手だけ振った。
@33 | ore neutral walk | wide
八か月ぶんの荷物を下ろして、\nポケットが、すかすかする。\nおかげで、底にあったものが見えた。
@34 | ore sad | close | think
俺は日曜から、ウソつきを追いかけている。\n足あとをたどって、たどって、\n着いたのは、自分の玄関だった。
@35 campus dusk | kano sad clasp | close | flashback
隠しごとのある人の顔が、よく見えたはずだ。\n毎朝、鏡で見ていたのだから。
@36 residential night | ore serious
あしたは、疑わない。\nそして、できたら、箱の話をしよう。\n……できたら、でいいから。
@37 bar_front night | gal cry | face | flashback
それにしても。\n別れぎわの[ギャル]の目は、まっ赤だった。\nあの店に、煙なんて出ていただろうか。
