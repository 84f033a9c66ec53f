# At the bar she tells him what she was asked to do.

@1 bar_front night
[wait 0.5] [music off fade]
[tap]
@2 bar_front night | kraft_bag away left | gal away left roots | ore away new right | wide
[effect SE_BELL_DOOR] [music 14] [fade]
@3 bar night | master closed | bar_counter layered
[tap]
@4 bar night | gal serious left roots | ore neutral right | bar_counter layered
gal: マスター、いつもの、ふたつ。\nあと、しばらく耳ふさいでて。
@5 bar night | master bow closed | bar_counter layered
マスターは一礼して、\nいちばん遠いグラスを磨きに行った。\n紙袋は、[ギャル]のひざの上にある。
@6 bar night | name_badge
gal: じゃ、自白します。\n本名、沓沢。くつざわ。\nだから、くっつー。
@7 bar night | ore shock | close
ore: 名札に書いてあったのか……。\n初日から、ずっと。
@8 bar night | gal wry shrug roots | bar_counter layered
gal: 隠す気ゼロだったのに、\nぜんぜん気づかないんだもん。\n逆にこわかったし。
@9 workshop day | gal laugh left | kano smile right | flashback
gal: 実家が靴屋で、継いだのが兄貴。\n[カノジョ]は七月から、そこの生徒。\nで、ウチの、初めてのまともな友だち。
@10 bar night | ore think chin | bar_counter layered
ore: 髪が長いのを知ってたのも、\nあの子の家まで迷わなかったのも。
@11 bar night | gal evasive scratch roots | close
gal: 何回も泊まってるし。\nボロくんちは、[カノジョ]に聞いた。\n地図まで描いてくれた。ヘタだった。\n……ごめん。
@12 bar night | gal evasive left roots | ore doubt right | bar_counter layered
ore: じゃあ、足型占いは。
@13 bar night | foot_tracing
gal: そんな占い、ないよ。\nあれ、ただの採寸。
@14 bar night | ore fluster fists | close tilt
ore: ないのか！？\n俺、ゴンダに自慢しちゃったよ。\nいい足だって言われたって。
@15 bar night | gal shy roots | close
gal: そこは、ウソじゃないし。\n……いい足だよ。いまでも。
@16 bar night | gal sad left roots | ore neutral right | bar_counter layered
グラスの中で、色の層がゆれた。\n一枚ずつ飲んでいくしかない酒だ。\nたぶん、この話も。
@17 bar night | new_shoes single wandering | flashback
ore: きょう、靴が届いたんだ。左だけ。\n八月の日付が入ってた。
@18 bar night | gal surprised roots | close
gal: ……あれ、送ったんだ。\nずっと棚の奥に、布かけてあったやつ。\n小指、当たったっしょ。
@19 bar night | cocktail | think
[music off fade] [fade]
@20 bar night | ore serious | close
ore: 当たった。……なあ、変じゃないか。\n八月に手が止まってたのに、\nどうして十月に、俺の足を測ったんだ。
@21 bar night | gal sad roots | face
gal: ……やっぱ、そこ気づくか。\n見るようになったじゃん。
@22 bar night | gal closed crossed roots | bar_counter layered
gal: ウチもね、それ、\nずっと考えないようにしてた。
@23 bar night | master closed drink | wide
[music 14 fade] [fade]
@24 bar night | gal wry roots | bar_counter layered
gal: サプライズだって、信じてたんだよ。\n兄貴とふたりの時間が増えても、\n熱心だなー、としか思わなくて。
@25 bar night | item_photo | flashback
gal: 八月の旅行も、ウチが行くはずだった。\nバイト抜けらんなくて、\n「ふたりで行ってきなよ」って。
@26 bar night | gal sad left roots | ore sad right | bar_counter layered
ore: それで、あのとき黙ってたのか。
@27 bar night | gal sad roots | close
gal: かばう一言、持ってたのにね。\n言ったらウチ、二度と\nあんたの顔、見れないと思った。
@28 bar night | dim | ore think | close | think
靴のすり減りから、人の一生を読む子だ。\n読めなかったんじゃない。\n友だちの靴だけは、見なかったのだ。
@29 bar night | gal serious roots | bar_counter layered
gal: 頼まれたのは、火曜の夜。\nわらじ屋で会う、前の日。
@30 bar night | ore serious | close
ore: 聞かせて。\n[カノジョ]が、なんて言ったのか。
@31 bar night | gal think chin roots | close
gal: ……楽しい話じゃないよ。\n閉めたあとの工房でさ、\nあの子、ずっと床を掃いてて。
@32 workshop night | flashback
[fade]
@33 workshop night | kano worried clasp y=-200 scale=0.82 x=-40 | broom y=-200 scale=0.82 x=-40 | wide | flashback
kano: [俺]くんが、気づきかけてるの。\n土曜まででいいから、\nここから遠ざけておいてくれないかな。
@34 workshop night | gal grin peace | flashback
gal: おっけ、サプライズ死守ね。\nついでに足も測っとく？\n左の木型、ちょい合ってないっしょ。
@35 workshop night | kano evasive | close | flashback
kano: ……あ。うん、そうだね。\nそう、測ってほしかったの。\nほんとだよ？
@36 workshop night | kano neutral clasp left | broom left | gal smile right | flashback
gal: てか、顔わかんないんだけど。\n写真ないの？
@37 workshop night | kano tender | close | flashback
kano: 靴を見れば、わかるよ。\n町でいちばん、ぼろぼろだから。
@38 workshop night | kano sad clasp | broom | flashback
kano: やさしい人だよ。やさしすぎて、\nこっちが悪者になるしかないくらい。\n[ギャル]ちゃん、きっと気が合う。
@39 workshop night | kano away | wide | flashback
kano: ……いっそ、[俺]くんのほうが、\n誰かを好きになってくれたら、\n楽なのにな。
@40 workshop night | gal surprised | close | flashback
gal: え？　なんて？
@41 workshop night | kano smile | face | flashback
kano: ううん。\n革のくず、\n掃いても掃いても出てくるねって。
@42 bar night | cocktail
[fade]
@43 bar night | gal sad roots | close
gal: 聞こえてた。ほんとは。\nで、金曜に、兄貴の作業台で見たの。\nあの子が削ってる、新しい木型。
@44 workshop dusk | wooden_last other | flashback
gal: 二十八センチだった。
@45 bar night | ore sad | close
ore: ……それで、あの晩、\n部屋着のまま、うちの下にいたのか。
@46 bar night | gal cry cover roots | bar_counter layered
gal: 止めに行ったはずだったのにね。\nちょっとだけ、思っちゃったんだ。\n見ちゃえばいいのに、って。最低。
@47 bar night | dim | ore closed | close
怒りを探してみた。\nポケットの底には、糸くずしかなかった。
@48 bar night | gal surprised left roots | ore tender right | bar_counter layered
ore: あの日、左って言うこともできた。\nでも、右って言ってくれた。\n俺は、それで助かったんだ。
@49 bar night | gal moved roots | close
gal: ……怒んなよ、とは思ってたけど、\nほんとに怒んないと、腹立つな。
@50 bar night | ore think chin | close
ore: ひとつだけ、まだわからない。\n知らない子にあげた俺の靴が、\nどうして君の家の窓にあったんだ。
@51 bar night | gal shock clasp roots | kraft_bag hug | close | focus
がさり、と音がした。\nひざの上の紙袋を、\n[ギャル]が抱きしめた音だった。
gal: ……うん。\nきょうは、それを返しに来たの。
-> 702
