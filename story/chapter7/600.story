# Black: the kiss, and her denial.

@13 back_street night | dim | tiptoe
立ちあがった影は、\nそこで止まらなかった。\n[カノジョ]の影に、重なる。\n[カノジョ]のかかとが、浮いた。 [effect SE_SHOCK2] [music off]
@14 back_street night | old_sneaker taped | focus
一歩、あとずさる。\n巻いたばかりのテープがずれて、右の靴底が\n路地いっぱいに鳴った。――ぺたん。 [shake 3 0.3]
@15 back_street night | kano shock cover left date | otoko surprised right y=-50 | tilt
kano: ……その、音。\n[俺]くん……？
[fade]
@16 back_street night | ore sad | wide
ore: こんばんは。\n……風邪、よくなったみたいだな。
@17 back_street night | otoko serious | close
男: …………。\n……上にいる。
@18 back_street night | kano worried left date | otoko away distant right | wide
男は俺の足もとを一度だけ見て、\n鉄の扉の向こうへ消えた。
@19 back_street night | kano surprised left date | gal sad right date
gal: ……ごめん、[カノジョ]。\nウチ、もう無理だわ。
@20 back_street night | kano pout clasp date | close
kano: なんで、連れてきたの。\nここにだけは近づけないでって、\nわたし、お願いしたよね。
@21 back_street night | ore shock | close tilt
ore: 待って。お願いって、何だ。\nふたりは、知り合いなのか？ [music 11]
@22 back_street night | gal evasive crossed date
gal: 友だち。で、いまのがウチの兄貴。\nウチは、あんたの足止め係。\n……さっき、辞めたけど。
@23 back_street night | ore sigh right | gal sad left back date
ore: 兄貴……。\nごめん、それはあとで驚く。\nいま、順番がつかえてるんだ。
@24 back_street night | kano closed date | close
[カノジョ]は目を閉じ、三つ数えた。\n開いたときには、もう\nいつもの笑顔ができあがっていた。
@26 back_street night | kano smile clasp date
kano: こんばんは、[俺]くん。\nこんな暗いところで、お散歩？
@27 back_street night | ore serious | close
ore: いま、あの人と……\nキス、してたよな。
@28 back_street night | kano smile scratch date | close
kano: 目にごみが入ったの。\n親切な人が、取ってくれただけだよ。
@29 back_street night | kano smile left date | ore doubt right
ore: 背のびして？\n目を、つぶったまま？
@30 back_street night | kano dark date | close
kano: 街灯、ひとつしかないもんね。\n見まちがえても、しかたないよ。\nわたし、怒ってないから。
@31 back_street night | kano cold left date | gal worried right date
gal: ……ねえ。もう、やめなって。\nそういうの、いちばん痛いやつだし。
@32 back_street night | kano tender clasp date | close
kano: 今週は、なんにもなかった。\n月曜から、きょうまで、ひとつも。\n……ほんとだよ？
@33 back_street night | ore sad | close
ore: なんにもない一週間なら、\n俺、もう少し眠れたと思う。
@35 back_street night | kano cold date | face
kano: じゃあ、証拠はある？\n九百七十日いっしょにいた人を\nウソつきって呼べるだけの、証拠。
@36 back_street night | dim | pocket
右手が、勝手にポケットへ逃げた。\n考えたくないものを、\n片っぱしから押しこんできた、\nあのポケットへ。
@37 back_street night | ore think | close
ore: ……ここに入れたものを出すのは、\n生まれて初めてなんだけど。
@38 back_street night | kano cold left date | ore serious right | wide
ore: 月曜日から、聞かせてほしい。\nきょうは、最後まで聞くから。 [music off fade]
-> 601
