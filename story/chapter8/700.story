# His new shoes take him to the pub.

@1 sky dusk
[loading]
[wait 0.5] [music off fade]
@2 street dusk | ore neutral walk new | wide
[tap]
@3 street dusk | ore away new | wide | petals ginkgo
[music 3 fade] [fade]
@4 izakaya_front dusk
[tap]
@5 izakaya_front dusk | ore wry scratch new | wide
ore: ……どこかには着くと思ったけど。\nよりによって、ここか。\n新品のくせに、道を知ってるな。
@6 izakaya_front dusk | pan-down | close
[effect SE_SLIDE_DOOR] [fade]
@7 izakaya_front dusk | gal surprised work roots | close
gal: すいませーん、まだ準備中で……\n…………つまんない靴。
@8 izakaya_front dusk | ore smile | close
ore: 顔より先に、足を見るんだな。\n占ってもらいに来たんだけど。
@9 izakaya_front dusk | gal evasive crossed work roots
gal: 新品は読めないし。\nてか、なんで来んの。\nウチ、あんたをだましてた側だよ。
@10 izakaya_front dusk | gal surprised left work roots | ore tender right
ore: 『あとで驚く』って言ったきりだった。\nやっと、順番がまわってきたんだ。
[ギャル]は、少しやせていた。\n髪の根もとに、一か月ぶんの黒。
@11 izakaya_front dusk | clerk neutral
店員: どうぞ、行ってください。\nシフトは私が代わります。\nこの町のシフトは、だいたい私です。
@12 izakaya_front dusk | clerk neutral left | ore doubt right
ore: さっき、\nうちに荷物を届けてくれましたよね……？
@13 izakaya_front dusk | gal serious work roots | close
gal: ……三十秒待ってて。\nロッカーに、置きっぱのものがある。
@14 izakaya_front dusk | gal serious clasp casual roots left | kraft_bag hug left | ore surprised right
ore: その紙袋、ずいぶん大きいな。\n持とうか。
@15 izakaya_front dusk | gal serious clasp casual roots left | kraft_bag hug left | ore fluster right
gal: さわんな。これは、まだウチの。\n行くよ。走んないと、気が変わる。 [effect SE_WALK_W]
@17 izakaya_front dusk | ore fluster away x=-80 | hood_grab x=-80 | close
ore: 待って、この靴、まだ硬くて……！\n引っぱらないで、フードがのびる！
@16 downtown dusk | kraft_bag run left | gal serious run casual roots left | ore fluster run new right | wide | speed
[effect SE_DASH0] [music off fade] [fade]
-> 701
