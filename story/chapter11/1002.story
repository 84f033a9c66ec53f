# The seventeenth of July, and the week read the other way.

@1 back_street night | kano smile left date | ore surprised right | wide
[wait 0.5] [music 29]
@3 back_street night | kano dark date | close
kano: ……そこの角の人も、出ておいで。\n金色のしっぽが見えてるよ。
@4 back_street night | gal wry shrug date | wide
gal: はい、投降しまーす。\n沓沢家の長女でーす。さっきのは兄。\nここ、ウチの実家の靴工房。
@5 back_street night | name_badge | focus
ore: 沓沢……くつざわ……くっつー！？\n名札に書いてあったのか！
@6 back_street night | foot_tracing
gal: あと足型占いって、この世にないから。\nあれ採寸。あんたの足止めと足の採寸が、\nウチの任務。
@7 gloom | ore sigh
ore: 俺の相棒が、向こうの工作員だった……。
@8 back_street night | lace_strap
gal: で、最後にもういっこ。\n……これ、なーんだ。
@9 back_street night | gal shy cover date | face
ミント色の、靴ひも。\n[ギャル]が、マスクみたいに口もとを隠す。\n……みぞれの駅の、あの子がいた。
@11 back_street night | kano serious clasp date
kano: 七月十七日。このビルの表の窓に、\nわたしのあげた靴が、飾ってあったの。
@12 workshop day | flashback
[fade]
@14 workshop day | kano dark casual healed | flashback
kano: ごめんください。窓の白い靴ですが、\nどちらで盗まれましたか。
@15 back_street night | ore worried | close
ore: 敬語だ。いちばん怒ってるときのやつだ。
@16 workshop day | gal fluster casual wave | flashback
gal: ち、ちがくて！　もらったの！\n面接落ちて、ヒール折れて、\n駅で泣いてたら、知らない人が！
@17 workshop day | gal sad casual clasp | close | flashback
gal: その人、靴下で帰ったの。みぞれん中。\n……返します。ほんとは、\nもっと早く、探さなきゃいけなかった。
@18 workshop day | kano surprised casual healed | close | flashback
kano: 靴下で……。\nあの人、三月に熱を出したんです。\n「おなかを出して寝た」って。
@19 workshop day | kano angry casual fists healed | tilt | flashback
kano: しまってあるって言ったのに！\nひもだけで三時間かけたのに！\n五円も、まだもらってないのに！
@20 workshop day | kano cry casual left healed | otoko neutral work right back | flashback
[カノジョ]は十分間怒り、二十分間泣き、\nそれから、笑いが止まらなくなったという。\nお兄さんは、ずっと革を切っていた。
@21 workshop day | kano moved casual healed | close | flashback
kano: ……あはは。だめだ。あの人らしい。\nどうしよう、わたし、いま、\n前より好きになっちゃった。
@22 back_street night | ore fluster scratch | close
ore: ……それ、本人の前で再現して\nだいじょうぶなやつ？
@23 workshop day | kano tender casual left healed | gal surprised casual right | flashback
kano: その靴は、持っていてください。\nあの人が、あなたにあげたんだから。
@24 workshop day | gal worried casual | close | flashback
gal: でも、それじゃ、そっちの気が\n済まないっしょ。
@25 workshop day | kano think casual chin healed | flashback
kano: 済みません。だから、次を贈ります。\nでも売ってる靴だと、またどこかで、\n泣いてる人にあげちゃう……。
@26 back_street night | ore wry | close
ore: 否定できないのが、つらい。
@27 workshop day | kano serious casual healed | face | flashback
kano: ……ここって、作れるんですよね。\nぴったりすぎて、\n誰にも貸せない靴。
@28 workshop day | kano serious casual fists healed | flashback
kano: 教えてください。わたしが縫います。\n家庭科は、ずっと2でした。
@29 workshop day | otoko serious work | close | flashback
男: ……手を見せろ。\n…………ひどいな。\n縫えるようになるまで、百日はかかる。
@30 workshop day | kano smile casual healed | close | flashback
kano: 百日ですね。数えるのは、得意です。
@31 workshop day | kano fluster casual left healed | gal laugh casual right | flashback
kano: 初日は、自分のそでを縫いつけてね。\n三日でやめると思われてたみたい。
@32 workshop dusk | kano serious casual | desk | flashback
それから毎週、土曜の三時。\nあのバーで図面を広げてから、工房へ。\nこれが、「同じ場所」の正体だった。
@33 back_street night | phone | flashback
ore: 『きのうは楽しかったね』は……。
@34 workshop dusk | kano laugh casual left | gal laugh casual right | flashback
kano: [ギャル]ちゃんあて。\n初めて、まっすぐ縫えた日だったの。
@35 gloom | ore wry | close
うかれて、宛先をまちがえた。\n俺の地獄の六日間は、\nまっすぐな縫い目から始まっていた。
[fade]
@36 back_street night | kano neutral left date | ore serious point right
ore: じゃあ、水曜の風邪は。\n革のケースの、もう一台の電話は。
@37 back_street night | kano smile chin date | close
kano: 工房の猫を、こっそり預かってたの。\n電話は、月謝がわりの電話番。\n木曜に探してたのは、日数をつけた手帳。\nあ、かわを剥ぐ刃物は、革用だよ。
@38 back_street night | gal grin peace date
gal: どっかで変なもん拾ってたら、言っとくね。\n男物の靴下は、猫の寝床。\n八月の一泊は、革の買いつけ。\n同室の沓沢はウチで、兄貴は車中泊。
@39 back_street night | ore doubt | close
ore: さっき、ひざまずいてたのは。
@40 back_street night | her_shoes
kano: 卒業試験。この靴、練習で作ったの。\nきょうが百日目で……合格だって。\nやっと、本番の革を切っていいって。
@41 back_street night | kano shy left date | ore think chin right
ore: おめでとう。……すごいよ。\nあれ。でも、金曜に書いてた数字、\nもうひとつあったよね。九百いくつ。
@42 back_street night | kano evasive date | close
kano: あれは、なんでもない数字。\nほんとだよ？
@43 back_street night | kano shock cover left date | gal wry point right date
gal: ついてる、ついてる。
kano: ……ひとつくらい、残させて。\nあと三十回寝たら、わかるから。
@44 sky night
[music off fade] [fade]
-> 1003
