# She takes the floor, and he gives in. It follows a failure on any of the five days.

@1 back_street night | kano cold left date | ore worried right | wide
[wait 0.5] [music 11 fade]
@4 back_street night | kano smile clasp date
kano: おしまい？\nじゃあ、こんどはわたしの番だね。
@5 back_street night | kano dark date | close
kano: [俺]くんは今週、わたしのあとを\n何回つけたのかな。
@6 back_street night | ore evasive | close
ore: ……数えて、ない。
@7 back_street night | kano cold chin date
kano: わたしは数えてたよ。\nぺたん、ぺたんって。\nふり向かないであげるの、大変だった。
@8 back_street night | dim | ore shock | close | think
問いつめる側と、問いつめられる側が、\n音もなく入れかわっていた。\nゴンダがいたら、拍手しただろう。
@9 back_street night | kano cold left date | gal sad right back date
kano: 立ち聞きして、家の前で張りこんで、\nわたしの友だちまで連れてきて。\nそれ、恋人のすることかな。
@10 back_street night | ore sad clasp
ore: 不安だったんだ。\n君が、遠くへ行く気がして。
@11 back_street night | kano sad clasp date | close
kano: 不安なら、何をしてもいいの？\nわたしは、こわかったよ。\n好きな人に、ずっと見張られて。
@12 gloom | ore sad | wide
一言も、まちがっていなかった。\n正しいことだけで人を埋められるのを、\n俺は初めて知った。
@13 back_street night | kano sad left date | ore serious right
ore: ……じゃあ、ひとつだけ。\nもう一台の電話を、見せてほしい。\n昼間、家を出るときに使ってたやつ。
kano: そこまで見てたんだ。\n前髪を切っても、気づかないのにね。
@14 back_street night | dim | dark_phone
kano: ……これのこと？
@16 back_street night | kano smile phone date leather
kano: 預かりものだよ。お仕事の。\n中には、なんにも入ってない。\nほんとだよ？
@17 back_street night | kano neutral phone left date leather | ore serious right
ore: だったら、見せられるよな。
@18 back_street night | kano sigh phone date leather | close
kano: 見せたら、次は手帳でしょう。\nその次は、かばん。その次は、押し入れ。\n疑う人には、終わりがないの。
@19 back_street night | kano tender phone date leather | close
kano: かわいそう。こんなものがあるから、\n[俺]くん、眠れないんだね。
@20 back_street night | kano dark date | face
kano: 待ってて。\nいま、楽にしてあげる。 [music off fade]
@21 back_street night | dim | heel_on_phone
絆創膏の指が、ひらいた。\n電話は、石だたみで一度はねた。\nその上に、\n新しい靴のかかとが乗った。
@22 back_street night | ore shock | close tilt
ore: え……ちょっと、何を――
@23 black | second_phone smashed | focus
[wait 0.1] [effect SE_PHONE_CRASH]
@24 back_street night | dim | second_phone smashed
[effect SE_LIMQ_BAD] [fade]
@25 back_street night | kano smile clasp date | wide
kano: はい。\nこれで、疑うものはなくなったよ。
@26 back_street night | kano cry cover date | close
kano: ……こんなこと、したくなかった。\n[俺]くんが、させたんだよ。 [music 12]
@27 back_street night | ore worried | close
ore: ごめ……いや、でも、さっき。\nこの目で、たしかに。
@28 back_street night | kano cry left date | ore worried right
kano: 何を見たの？　あんな遠くから。\n街灯ひとつで。寝不足の目で。
@29 back_street night | kano sad date | face
kano: 影がふたつ、近くにあった。\nそれだけじゃない？\nくちびるは、見えた？
@30 swirl | kano shadow left date | otoko shadow right y=-50
見えた、と思う。見えた気がする。\n思い出すたびに、絵は少しずつ、\n目のごみを取る人に似ていった。
@32 back_street night | kano moved clasp date | close
kano: 九百七十日のわたしと、\n暗がりの三秒。\nどっちを信じるの？
ore: 俺は……。
@33 back_street night | gal serious date | close
gal: ……ボロくん、それでいいの。\nここで引いたら、その靴、\n一生脱げなくなるよ。
@34 back_street night | dim | ore closed | close | think
よくない、と言うはずだった。\n角を曲がる前には、言えたのだ。\nでも、もう、へとへとだった。
@35 black | ore smile | face
ore: …………まあ、いいか。
[fade]
@36 back_street night | kano neutral left date | ore sad right | wide
ore: 俺の見まちがいだった。\n疑って、ごめん。もう二度としない。
@37 back_street night | kano tender date | close
kano: うん。許してあげる。\nわたし、[俺]くんのそういうところ、\nいちばん安心するな。
@38 back_street night | ore moved left | gal away right back date
ore: ……ありがとう。\n許してくれて、ありがとう。
[fade]
@39 back_street night | kano smile wave date
kano: 忘れ物をしたから、先に帰っててね。\n三階に、ちょっと寄るだけだから。
@40 back_street night | kano away distant right date
[effect SE_WALK_W] [fade]
@41 back_street night | old_sneaker broken
追いかけようとして、つんのめった。\n右の靴底が、とうとうはがれていた。\nよかった。これで、追わずにすむ。
@42 back_street night | kano dark distant right date
kano: おやすみ、[俺]くん。\nきょうは、よく眠れるよ。
@43 back_street night | pan-right
[wait 0.5] [hide-bar]
@44 sky night
[music off fade] [fade]
-> 800 900
