# He comes to collect five yen.

@1 bar_front night
[wait 0.5] [music off]
[tap]
@3 bar night | gal sad drink | wide
[music 14 fade] [fade]
@4 bar night | gal cold crossed
gal: ……見送りいらないって、書いたよね。\n日本語、読めない？
@5 bar night | ore serious wave
ore: 見送りじゃない。集金だ。\n三月の靴の代金、五円。まだもらってない。
@6 bar night | gal evasive crossed
gal: ……払わないよ。\n細かいの、ないし。
@7 bar night | gal evasive clasp left | ore think right | bar_counter
ウソだ。さっきから右手が、\n何か小さくて丸いものを握っている。\n言い当てるのは、かんたんだった。
@8 bar night | ore tender | close
ore: どうして払わないのか、聞いていい？
@9 bar night | gal pout | close
gal: ……それ、聞く？\n気づかないふり、得意だったじゃん。\nいちばん使ってほしいときに、やめんなし。
@10 bar night | ore wry | close
ore: やめさせたのは、君だろ。
@11 bar night | gal closed clasp | close
gal: …………。\n払ったら、離れられなくなるから。
@12 bar night | gal moved | face
gal: [俺]が、好きです。\n三月から、ずっと。\n友だちの彼氏だって、知ったあとも。
@13 bar night | gal moved left | ore serious right handmade | wide
[tap]
@14 bar night | ore serious | close
ore: ありがとう。ちゃんと、聞いた。\n……俺は、[カノジョ]が好きだ。\nこれからも、それは変わらない。
@15 bar night | gal tender | close
gal: うん。知ってる。\n測ったの、ウチだもん。
@16 bar night | gal surprised left | ore sad right | bar_counter
ore: でも、人をちゃんと見ること。\nそれを教えてくれたのは、君なんだ。\nその君が、黙って消えようとしてる。
@17 bar night | ore serious fists | close
ore: 修業には行ってほしい。でも、\n逃げるついでには、しないでほしい。\n君を失くして、まあいいか、は無理だ。
@18 bar night | gal cry cover | close
gal: ……ふっといて、引きとめんの？\nずうずうしすぎて、ウケる。
ore: 自分でも、びっくりしてる。
@19 bar night | gal moved drink | bar_counter
gal: 十四社に落とされたけどさ、\nいままでで、いちばんいい不採用だわ。\n理由、ちゃんと言ってくれたし。
@20 bar night | gal sad | close
gal: でも、[カノジョ]には会えないよ。\nあの子、ウチを信じて任せたのに。\nどの顔で、さよならって言えば――
@21 bar night | gal surprised left | ore surprised right
そのとき、ドアのベルが、\nちぎれそうな勢いで鳴った。 [effect SE_BELL_DOOR] [music off fade]
@22 burst | kano angry point shadow | tilt
？？？: ちょっと待ったあ！ [shake 3 0.3]
[music 7 fade] [fade]
@24 bar night | kano angry fists burrs y=-150 | chase_burrs y=-150 | wide
肩で息をして、そでには葉っぱ、\nすそには、くっつき虫。\n俺より尾行のへたな人が、この世にいた。
@25 bar night | ore wry | close
ore: おうちで、おとなしくしてるはずの人だ。
@26 bar night | kano dark burrs | close
kano: 二回迷って、三回見失いました。\nでも「好きです」には間に合いました。
@27 bar night | gal shock clasp | close
gal: ご、ごめ……ごめんなさい。\nウチ、ほんとに、とる気とかなくて。
@28 bar night | kano angry point burrs | tilt
kano: そんなの、いいの！\nこの人を好きになるのは、しかたないの！\nわたしだって、二回なったんだから！
@29 bar night | kano angry left burrs | ore fluster | gal surprised right
ore: 俺は、席をはずしたほうが……。
@30 bar night | kano cry fists burrs | close
kano: 座ってて。\n……許せないのは、黙って行くこと。\n百日、となりで糸を通してくれたのに。
ore: ……座ってます。
[fade]
@31 bar night | kano cry burrs | face
kano: わたし、\n[ギャル]ちゃんとの日も数えてるんだよ。\nきょうで百三十六日。\n勝手に、止めないでよ。
@32 holding_on
kano: つかまえた。\nもう、バスが来たって、はなさないから。 [effect SE_HOLD]
-> 1205
