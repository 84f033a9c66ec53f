@1 sky morning
[wait 0.5] [music 1 fade]
[fade]
@2 ore_room morning | empty_shoebox
金曜日。目覚ましより先に起きて、\n俺は棚から、靴の箱を下ろした。\n八か月、空気だけを大事にしまってきた箱だ。
@3 | ore think chin
きょう、これの話をする。\n口では言えそうにないので、まず原稿を書く。
[fade]
@4 | dim | item_memo
「あの靴のことだけど」。\nここまでは、すらすら書けた。
@5 | dim | item_memo scale=1.4
四十分たった。\n「けど」の「ど」の点々だけが、\nどんどん濃くなっていく。
[fade]
@6 ore_room day | ore wry scratch
まあ、書き出しは大事だ。\n名作はたいてい、一行目で決まる。\n二行目は、現地で考えよう。
@7 | sneaker_thumb taped
いつものパーカーの毛玉を取り、\n靴のテープの端を押さえる。\nこれが俺の、せいいっぱいの正装である。
@8 | ore surprised phone
gal> おはよ　念押しだけど、きょうは探偵禁止ね
@9 | ore wry phone | close
ore: 朝から監督が来た。\n信用がないなあ。
[thread-list] [phone-open]
@10 | phone magenta
[wait 2] [thread gal]
@11 | ore neutral phone
尾行しない。かまをかけない。\nかばんの中を、のぞかない。\n並べてみると、ただの常識だった。
@12 | ore serious phone | close pan-left
日曜からこっち、俺はその常識の外にいた。\nきょう一日だけ、中に戻る。
@13 | ore smile phone
ore>gal 誓います。きょうは何も疑いません [wait 0.5]
@14 | phone magenta | close
[wait 2] [read gal]
@15 | ore neutral phone | close
gal> よし　あと、ちゃんと顔見なよ　下ばっか向いてないで [wait 2]
@17 | ore doubt phone
人の靴しか見ない女に、\n顔を見ろと言われた。
@18 | ore think chin | close
ore: 顔なら、毎日見てるよ。\n髪が長くて、それから、ええと……。
@19 street dusk | kano away back | flashback
その先が、出てこない。\n今週の[カノジョ]で思い出せるのは、\nほとんど後ろ姿だった。
@20 ore_room day | ore serious phone
[wait 1] [thread-list]
@21 | phone
[wait 1] [thread kano]
@22 | ore shy phone
ore>kano おはよう。きょう、何時にする？ [wait 2]
@23 | ore neutral phone | close
[wait 4] [read kano]
@24 | ore worried phone | close
既読は、すぐについた。\n返事は、つかない。
@25 | ore evasive phone | close | think
誰かの予定と、すり合わせて――。\nいや。誓いを立てて、まだ二分だ。\nカップ麺だって、もう少しもつ。
@26 | ore surprised phone
kano> 十一時に駅で。ごめんね、服を四回着がえてた。楽しみ [wait 1.5]
@27 sparkle | ore shy phone | close
四回。俺に会うのに、四回。\n疑った二十秒を、利子をつけて返したい。
@28 ore_room day | ore smile phone
ore>kano 俺も楽しみ。こっちは一回で決まりました [wait 0.3]
@29 | phone
[wait 1.7] [read kano]
@30 | pocket
一行きりの原稿をたたんで、しまう。\nポケットに入れたものを、\nあとで出すつもりなのは初めてだ。 [phone-close]
@32 genkan day his open | ore away
[music off fade] [fade]
-> 401
