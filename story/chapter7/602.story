# Tuesday. Her claim: she had never been to the building before. The pass refutes it.

@1 back_street night | ore serious phone | tilt | speed
[wait 0.5] [music 13]
@2 back_street night | dim | item_screenshot | focus
[effect SE_GIWAKU2]
@3 back_street night | ore serious phone | close
ore: 読むよ。「夕方はありがと。\nふたりきりだと緊張するね。\n彼には内緒ね」
@4 back_street night | kano surprised cover date | close
kano: ……それ、保存してたの？
@5 back_street night | ore wry scratch
ore: 宝物だったんだ。俺あてだと思って。\n「彼」は、ゴンダのことだと思って。
@6 back_street night | kano doubt left date | ore wry right
kano: ゴンダくんに内緒にすることなんて、\nこの世にないと思うけど。
@7 back_street night | ore sad | close
ore: うん。いまならわかる。\n「彼」は俺だ。\n内緒にされてたほうが、俺だ。
@8 back_street night | dim | item_screenshot | think
口に出すと、宝物は\nただの誤送信になった。\n日曜のと合わせて、二通目。\n隠しごとの、へたな人なのだ。
@9 back_street night | kano worried left date | ore serious right
ore: ふたりきりは、ひとりじゃできない。\nあの夕方、誰といたんだ。
[fade]
@10 back_street night | kano smile clasp date
kano: ……あの人だよ。道を聞かれて、\nたまたま案内してあげただけ。\n知らない人とふたりって、緊張するね。
@11 back_street night | ore doubt | close
ore: 案内したほうが、「ありがと」？\n連絡先も知らないはずの人に？
@12 back_street night | kano dark date | close
kano: 礼儀正しいのは、罪かな。
@13 back_street night | kano cold left date | ore serious right | wide
ore: 罪じゃない。\n……じゃあ、次の日の話をしよう。
[fade]
@15 back_street night | ore serious point
ore: 火曜日。一日じゅう家にいるはずの君を、\n商店街で見かけた。\n行き先は、このビルだったんだろう。
@16 back_street night | pan-right
鉄の扉。「沓沢ビル」の札。\nインターホンのボタンは、\nまんなかだけ塗装がはげている。
@17 back_street night | kano evasive scratch date
kano: 面接だよ。家庭教師の。\n落ちたら恥ずかしいから、黙ってたの。
@18 back_street night | gal sigh crossed date | close
gal: ……それ、まだ続けるの。\nこのビル、子どもなんかいないじゃん。
@19 back_street night | kano dark left date | gal sad right back date
kano: 生徒は、大人の人なの。\n[ギャル]ちゃんは、少し静かにしててね。
@20 back_street night | ore think chin
ore: 月曜に道を聞いてきた、知らない人が、\n火曜には、面接先の家の人？
@21 back_street night | kano smile shrug date
kano: せまい町だよね。\nわたしも、びっくりしちゃった。
@22 back_street night | ore doubt left | kano smile right date
ore: その人の妹と、もう友だちで？
@23 back_street night | kano neutral date | close
kano: 妹さんとは、べつの縁。\nおうちがどこかまでは、知らないよ。
@24 back_street night | ore serious | close
ore: インターホンに「わたし」って言えば、\nあの扉は開くんじゃないか。
@25 back_street night | kano pout crossed left date | ore doubt right
kano: 開かないよ。ここ、きびしいんだから。\n通ってる人しか、勝手には入れないの。
ore: くわしいんだな。
@26 back_street night | kano evasive date | face
kano: 面接で、教わったんだよ。
@27 back_street night | dim | ore think chin | close | think
まばたきが増えた。月曜に初めて会い、\n火曜に初めて来た。その線だけは、\nどうしても守りたいらしい。
@28 back_street night | kano neutral left date | ore serious right
ore: 確かめさせてくれ。\nここへ来たのは、今週からなんだな。
@29 back_street night | kano smile clasp date | close
kano: そう。火曜日が、生まれて初めて。\nそれより前は、一歩も入ってない。\n……ほんとだよ？
@30 back_street night | ore serious point | close tilt | focus
ore: 火曜日が、初めて。\n……それだと、日付が合わない。\nもっと前から、ここに通ってたはずだ。
@31 back_street night | dim | pocket | focus
[evidence 1]
-> 603 611 616
