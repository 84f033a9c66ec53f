# Thursday, and their first real quarrel. Her claim: August was a day trip. The scraps refute it.

@1 back_street night | ore angry fists | tilt | speed
[wait 0.5] [music 13]
@2 back_street night | dim | item_socks | focus
[effect SE_GIWAKU2]
@3 back_street night | ore serious point | close
ore: 君の部屋にあった靴下。男物。\n二十八センチ。かかとに、つくろい跡。
@4 back_street night | kano fluster fists date | close
kano: なんで、そんなものが\nポケットに入ってるの！？
@5 back_street night | ore fluster fists
ore: 俺への贈り物だと思ったんだよ！\nこれから大きくなれってことかと！
@6 back_street night | kano angry left date | ore fluster right | tilt
kano: ならないよ！　二十二歳だよ！？
@7 back_street night | ore angry | close
ore: 知ってるよ！　でも、そう思わないと、\nあの晩、眠れなかったんだ！
@8 back_street night | ore sad | face
ore: ……上がったんだな。あの人。
@9 back_street night | kano evasive clasp date
kano: 猫を届けてくれて、ずぶぬれだったの。\n靴下を乾かしただけ。五分だけ。
@10 back_street night | ore doubt crossed
ore: 五分で乾く靴下はない。\n俺の右足で、実験ずみだ。
@11 back_street night | kano evasive date | close
kano: ……そしたら[俺]くんが来るから、\nちょっと、ベランダに出てもらって。
@12 apartment night | rain | flashback
ore: ベランダ？　雨の中を？　はだしで？
@13 back_street night | ore angry shrug
ore: やましくない人を、\nどうしてベランダに干すんだよ。
@14 back_street night | kano angry fists date | close
kano: [俺]くんが誤解するからでしょう！
@15 back_street night | ore angry point | tilt-left
ore: 誤解させてくれたこともないだろ！\nいつも先回りして、\n答えだけきれいに並べて！
@16 back_street night | kano angry point date | tilt
kano: 聞かないからだよ！\n聞いてくれないから、\nこっちで並べるしかないの！
@17 back_street night | kano angry left date | ore sad right
ore: 聞いたら、君は困った顔をする。
@18 back_street night | kano angry date | face
kano: 困らせてよ！\n「まあ、いいか」、四百十二回だよ。\nそのたびに、わたし、消しゴムで\nちょっとずつ消されてる気がした。
@19 back_street night | ore pout crossed
ore: それだよ。その、数えるやつ。\nあくびも、遅刻も、寝ぐせも。
@20 back_street night | ore sad | close
ore: 毎日、採点されてるみたいだった。\n何点で捨てられるんだろうって、\nずっと、びくびくしてた。
@21 back_street night | kano sad clasp date | close
kano: 点なんか、つけてない。\n……なくしたくないから、数えてたの。
@22 back_street night | ore surprised | close
ore: ……そんなの、初めて聞いた。
@23 back_street night | kano pout date | close
kano: 初めて聞かれたもん。
@24 back_street night | kano pout left date | ore wry scratch right
ore: けんかも、初めてだ。\nこんなにのどが痛くなるんだな。
kano: もっと早く、くだらないことで\nけんかしておけばよかったね。\n目玉焼きに何をかけるか、とかで。
@25 back_street night | kano moved date | close
kano: ……ねえ、ここでやめない？\nいまなら、ただのけんかで帰れるよ。
@26 back_street night | ore closed | close
ore: 帰りたいよ。すごく。
@27 campus dusk | kano pale worried run casual y=-120 | wide | flashback
ore: でも、まだ木曜日が残ってる。\n君は真っ青になって、\n大学じゅうで何かを探してた。
@28 back_street night | kano cold date
kano: ペンだよ。書きやすいペン。
@29 back_street night | ore serious | close
ore: ペンで、あんな顔はしない。\n見られて困るものだったんだろ。\nたとえば、写真とか。
@30 back_street night | dim | item_photo
kano: …………。\n手帳に、はさんでただけだよ。\n八月に川で撮った、なんでもない一枚。
@31 back_street night | ore serious left | kano evasive right date
ore: 八月。\n……となりにいたのは、あの人だろ。
@32 sky day | flashback
ore: 君が「実家に帰る」って言って、\nおみやげに、せんべいをくれた八月だ。
@33 back_street night | kano sigh date | close
kano: いとこの……。\nううん。これは、もう無理だね。
@34 back_street night | ore wry left | gal sigh rub right back date
ore: うん。いとこの妹が、\nそこで頭をかかえてる。
@35 back_street night | kano serious chin date
kano: 革を買いに行ったの。川ぞいに、\nなめし工場のある町があって。\n生徒なら、一度は見ておけって。
@36 back_street night | ore think | close
ore: 遠いのか？　その町。
@37 back_street night | kano neutral date | close
kano: 車で、片道四時間。
@38 back_street night | ore think chin | think
ore: 往復八時間。革を選んで、\n川で写真を撮って。\nずいぶん、忙しい一日だ。
@39 back_street night | kano smirk crossed date
kano: 朝が早かったから。\n写真だって、お昼のが一枚だけ。\nあれじゃ、夜のことはわからないよね。
@40 back_street night | ore cold | face
ore: 夜のことなんて、\n俺はまだ、聞いてないよ。
@41 back_street night | kano shock date | face
kano: ……っ。
@42 back_street night | kano worried left date | ore serious right | wide
ore: でも、せっかくだから聞く。\nその日の夜、君はどこにいたんだ。
@43 back_street night | kano smile clasp date | close
kano: 自分のベッドだよ。\n朝に出て、その日のうちに帰ったの。\n日帰り。……ほんとだよ？
@44 back_street night | ore sad | close
ore: どこにも、泊まってない。\nそう言うんだな。
@45 back_street night | ore serious | close | think
ore: 君は、きちんとした人だ。\nお金を払ったら、かならず紙をもらう。\n捨てるときは、こまかくちぎる。
@46 back_street night | ore serious fists | close tilt | focus
ore: 俺は、ばかだから。\n落ちてるものは、拾っちゃうんだ。
ore: 写真に写らなかった夜が、\nどこかに書いてあったはずだ。
@47 back_street night | dim | pocket | focus
[evidence 3]
-> 605 613 618
