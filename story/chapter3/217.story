!cleared-road

@1 kano_room night drawn | dim
[wait 0.5] [music off]
@2 kano_room night drawn
[tap]
@3 | kano wry home
kano: 散らかってて、ごめんね。\nそのへんの布がかけてあるものは、\nめくらないでね。
@4 | close | curtain_pegs
テーブルに、マグカップがふたつ。\nベランダのカーテンは、\n洗濯ばさみで閉じてある。
@5 | close pan-left | focus
そして、押し入れ。\n戸の向こうに、たしかに息づかいがある。 [music 11]
@6 | kano worried left home | ore serious right
kano: いま出すね。抱っこしないと、\n出てこないと思うから。
@7 | ore shock | close
ore: 抱っこ。\n……いや、いい。俺から話す。
@8 | kano surprised home | close
kano: 話すの？　たぶん、通じないよ？
@9 | ore away x=-150 y=260 | medium pan-left
話の通じない男らしい。\n俺は押し入れの前に、正座した。
@10 | ore serious | close
ore: はじめまして。[俺]といいます。\nそのままで結構です。聞いてください。
@11 | kano fluster wave home
kano: あの、[俺]くん。その子はね。
@12 | ore closed | close
ore: あなたは背が高いそうですね。\n俺は、ふつうです。靴も、あのとおりで。\n勝てるところは、たぶんありません。
@13 | ore serious | close
ore: でも、これだけは知っておいてください。\nこの人は、階段をかならず数えます。\n途中で話しかけると、一段目に戻ります。
@15 | kano surprised cover home
背中で、[カノジョ]が息を止めた。
@16 | ore tender | close
ore: 不器用なのに、手伝うと怒ります。\n「平気」と言うときは、平気じゃないです。\n道に迷うと、少しうれしそうにします。
@17 | ore moved | close
ore: 俺はそれを、二年八か月かけて覚えて、\nひとつも、飽きませんでした。\nだから……ゆずれません。
@18 | kano moved clasp home | close
kano: ……[俺]くん。
@19 | close pan-left | dim
返事はない。\nごそ、と寝返りを打つ音がした。\nふてぶてしい男だ。
@20 | ore away x=-150 y=260 | medium pan-left tilt
ore: 顔ぐらい、見せたらどうですか。\n開けますよ。……開けますからね！
@21 | ore serious | face | focus
取っ手に指をかける。\nさようなら、何も知らなかった俺。
@22 black
[wait 0.5] [music off]
@23 still7
猫: なーお！ [effect SE_CAT]
@24 burst | ore shock | tilt
灰色のかたまりが、俺の顔面を踏み台にして\n部屋のまんなかに着地した。
@25 kano_room night drawn | cat_yawn
灰色の毛。白い足。堂々たる腹。\n間男は、俺を一度だけ見て、あくびをした。
@26 | ore surprised | face
ore: …………ねこ。
@28 | kano wry home left | ore surprised right
kano: ねこです。 [music 17]
@29 | kano evasive scratch home | close
kano: の、野良なの。雨の中で震えてて、\nつい拾っちゃって。……ほんとだよ？
@30 | cat | tilt
野良は、赤い首輪に鈴をつけ、\n俺よりいいものを食べている体型だった。\nこの町の野良は、水準が高い。
@31 | ore doubt point
ore: じゃあ、「こら、だめ」は。\n「くすぐったい」は。
@32 | kano shy home
kano: 電話してたら、足の指をなめられたの。\nここ、ペット禁止だから、\n風邪ってことにして、見張ってて。
@33 | ore fluster cover | close
ore: 俺、いま、猫に敬語で……\n「背が高いそうですね」って……
@34 | kano laugh cover home | close
kano: ふ、ふふっ。だめ、がまんしてたのに。\n「ゆずれません」って。正座で。
@35 | floor_laugh
ふたりで、床を転げて笑った。\n三日ぶんの息を、ぜんぶ吐いた気がした。
@36 | kano tender home | low_table
kano: ……はあ。おなか痛い。\nねえ、さっきの。\nもう一回、言ってくれる？ [music 4 fade]
@37 | ore shy scratch | low_table
ore: 無理だ。あれは一生に一回きりなんだ。
@38 | kano pout home | close
kano: 二年八か月で、いちばんうれしかったのに。\nなんで、猫に言っちゃうかなあ。
@39 | ore wry | close
ore: 顔が見えないと、言えるんだよ。
@40 | kano sad home | close
kano: ……そっか。\nじゃあ、わたしが押し入れに入ったら、\nほかのことも、話してくれるのかな。
@41 | ore evasive | close | think
胸の奥で、からっぽの箱が鳴った。\n俺は聞こえなかったふりで、立ちあがる。
@42 | ore wry wave
ore: 笑ったら、暑くなっちゃったな。\nちょっとベランダ、開けていい？
@43 | kano shock home | close tilt | focus
kano: だめ！
@44 | kano smile home | close
kano: ……この子が、逃げちゃうから。\nね。雨も吹きこむし。\nきょうは、ベランダはお休み。
@46 | close | curtain_pegs stirred
カーテンが、少し揺れた。\n窓は閉まっているのに、ふしぎなものだ。
@47 | kano smile home left | ore smile right
ore: そうだな。逃げたら大変だ。\nじゃあ俺も、そろそろ帰るよ。
@48 | kano wry clasp home
kano: うん、それがいいよ。終電もあるし。\nタオル取ってくるから、支度してて。
@49 | cat_basket
猫は、かごの中で丸くなっていた。\n腹の下から、靴下がはみ出している。\nいつのまに、くわえていったんだ。
@50 | ore smirk point
ore: こら、だめ。それは俺の。\n……お、もう乾いてる。えらいぞ。
@51 genkan night hers | ore smile
猫であたたまった靴下をはく。\n世界には、いいことしかない。
@52 | kano tender wave home | close
kano: 来てくれて、ありがと。\nきょうのこと、わたし、忘れないと思う。
@53 | ore grin wave
ore: 俺は、なるべく早く忘れたい。\nおやすみ。猫にもよろしく。
@54 genkan night hers open | kano smile wave home
[wait 1.5] [effect SE_DOOR_OPEN]
[effect SE_DOOR_CLOSE] [fade]
-> 218
