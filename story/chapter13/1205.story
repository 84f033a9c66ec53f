# Terms are drawn up, and broken.

@1 bar night | kano cry cover left burrs | gal cry cover right
[wait 0.5] [music 7 fade]
[fade]
@3 bar night | master closed | melted_counter | oshibori
ふたりは、氷がとけきるまで泣いた。\nマスターは何も見ていない顔で、\nおしぼりを九本出した。
@4 bar night | gal shy clasp | close
gal: 修業は、行く。これはマジのやつだから。\nでも……帰ってきても、いい？
@5 bar night | kano serious point burrs
kano: 条件があります。はがきは週に一枚。\nお盆とお正月と、桜のころは帰ること。\n既読は、三秒以内。
@6 bar night | coaster_notes
ore: 書記は俺か。\nコースターの裏が、もういっぱいだ。
@7 bar night | kano smile left burrs | ore wry | gal laugh right | melted_counter
こうして、ミルフィーユ条約は成立した。\nそう言ったら、店の名前がちがうと、\n三方から言われた。
[fade]
@8 bar night | kano closed crossed burrs
kano: 最後に、特別。わたしは心が広いので、\n握手を一回だけ、許します。\n三つ数えるあいだ、目をつぶってるね。
@9 bar night | ore tender wave
ore: だそうです。\n……元気で。きっと、いい職人になるよ。
@10 bar night | gal smirk | close
gal: ん。……あ、[俺]、\nほっぺに、なんかついてる。
@11 bar night | kano closed cover burrs | close
[music off fade] [fade]
@12 bar night | gal tender | face
[tap]
@13 cheek_kiss
[effect SE_KISS]
[fade]
@14 bar night | ore fluster | face
ore: …………え。
@15 bar night | gal wink left | ore fluster right
[tap]
@16 bar night | dim | kano dark burrs | face | shock
kano: さん。 [effect SE_SHOCK] [shake 1 0.3]
@17 bar night | ore shock shrug | tilt
ore: 数えるの、速くない！？\nいち、に、は、どこへ行ったんだ！？ [music 21 fade]
@18 bar night | kano dark clasp burrs | close tilt-left
kano: [ギャル]さん。\nいまのは、どちらの国の握手でしょうか。
@19 bar night | master worried clasp bottle left | kano dark right burrs
敬語だ。しかも、さん付けだ。\nマスターが、高いボトルから順に\n棚の下へしまいはじめた。
@20 bar night | gal wry peace | close
[tap]
gal: いやー、八か月ぶんの利子っていうか。\nこれで思い残し、ゼロなんで。
@21 bar night | kano dark left burrs | ore fluster wave | gal grin right
ore: 落ちつこう。話せばわかる。\n俺たち、それを学んだばかりじゃないか。
@22 bar night | suitcase_reach
[ギャル]の手が、そろそろと\nスーツケースの持ち手にのびた。
@23 bar night | dim | lace_retie | focus
[カノジョ]が、かがんで、\n靴ひもを結びなおした。 [music off] [shake 1 0.3]
@24 bar night | gal laugh run | suitcase_run | wide | speed
gal: ごちそうさまでしたーっ！ [effect SE_DASH1]
@25 bar night | kano dark run burrs | tilt | speed
kano: お待ちください。\nお話が、ございます。 [music 21 fade]
[effect SE_BELL_DOOR] [fade]
@26 bar night | master smile left | ore fluster right
ore: マスター、お会計！　三人ぶん！\nおしぼりのぶんも！
@27 downtown night | gal laugh run far-left back | suitcase_run far-left back | kano angry run burrs | ore fluster run far-right handmade | wide | speed
[effect SE_DASH1] [fade]
@28 downtown night | ore laugh run | speed
夜の町を、全力で追いかける。\nこんなときに、なんだけれど、\nこの靴は、ほんとうによく走る。
@29 sky night
[tap]
-> 1206
