# The seventeenth of July, and the week read the other way.

@1 back_street night | kano smile left date | ore surprised right | wide
[wait 0.5] [music 29]
@3 back_street night | kano dark date | close
kano: ……そこの角の人も、出ておいで。\n金色のしっぽが見えてるよ。
@4 back_street night | gal wry shrug date | wide
gal: はい、投降しまーす。\n沓沢家の長女でーす。さっきのは兄。\nここ、ウチの実家の靴工房。\n表は店で、工房と家は裏口から入んの。
@5 back_street night | name_badge | focus
ore: 沓沢……くつざわ……くっつー！？\n答えを胸につけて、注文とってたのか！
@6 back_street night | foot_tracing
gal: あと足型占い。あれ、チラシの裏で\n寸法とってただけ。あんたの足止めと、\n足の採寸が、ウチの任務。
@7 gloom | ore sigh
ore: 俺の相棒が、向こうの工作員だった……。\nどうりで、俺んちも、[カノジョ]の家も、\n髪の長さまで知ってるわけだ。
@8 back_street night | lace_strap
gal: で、最後にもういっこ。\n……これ、なーんだ。
@9 back_street night | gal shy cover date | face
ミント色の、靴ひも。\n[ギャル]が、マスクみたいに\n口もとを隠す。\n……みぞれの駅の、あの子がいた。
@11 back_street night | kano serious clasp date
kano: 七月十七日。このビルの表の窓に、\nわたしのあげた靴が、飾ってあったの。
@12 workshop day | flashback
[fade]
@14 workshop day | kano dark summer healed | flashback
kano: ごめんください。窓の白い靴ですが、\nどちらで盗まれましたか。
@15 back_street night | ore worried | close
ore: 敬語だ。いちばん怒ってるときのやつだ。
@16 workshop day | gal fluster summer wave | flashback
gal: ち、ちがくて！　もらったの！\n面接落ちて、ヒール折れて、\n駅で泣いてたら、知らない人が！
@17 workshop day | gal sad summer clasp | close | flashback
gal: その人、靴下で帰ったの。みぞれん中。\n……返します。ほんとは、\nもっと早く、探さなきゃいけなかった。
@18 workshop day | kano surprised summer healed | close | flashback
kano: 靴下で……。\nあの人、三月に熱を出したんです。\n「おなかを出して寝た」って。
@19 workshop day | kano angry summer fists healed | tilt | flashback
kano: しまってあるって言ったのに！\nひもだけで三時間かけたのに！\n五円も、まだもらってないのに！
@20 workshop day | kano cry summer left healed | otoko closed cut work right back | flashback
[カノジョ]は十分間怒り、二十分間泣き、\nそれから、笑いが止まらなくなったという。\nお兄さんは、ずっと革を切っていた。
@21 workshop day | kano moved summer healed | close | flashback
kano: ……あはは。だめだ。あの人らしい。\nどうしよう、わたし、いま、\n前より好きになっちゃった。
@22 back_street night | ore fluster scratch | close
ore: ……それ、本人の前で再現して\nだいじょうぶなやつ？
@23 workshop day | kano tender summer left healed | gal surprised summer right | flashback
kano: その靴は、持っていてください。\nあの人が、あなたにあげたんだから。
@24 workshop day | gal worried summer | close | flashback
gal: でも、それじゃ、\nそっちの気が済まないっしょ。
@25 workshop day | kano think summer chin healed | flashback
kano: 済みません。だから、次を贈ります。\nでも売ってる靴だと、またどこかで、\n泣いてる人にあげちゃう……。
@26 back_street night | ore wry | close
ore: 否定できないのが、つらい。
@27 workshop day | kano serious summer healed | face | flashback
kano: ……ここって、作れるんですよね。\nぴったりすぎて、\n誰にも貸せない靴。
@28 workshop day | kano serious summer fists healed | flashback
kano: 教えてください。わたしが縫います。\n家庭科は、ずっと2でした。
@29 workshop day | otoko serious work | close | flashback
男: ……手を見せろ。\n…………ひどいな。\n縫えるようになるまで、百日はかかる。
@30 workshop day | kano smile summer healed | close | flashback
kano: 百日ですね。数えるのは、得意です。
@31 workshop day | kano fluster summer left healed | gal laugh summer right | flashback
kano: 初日は、自分のそでを縫いつけてね。\n三日でやめると思われてたみたい。\n道具は、いまでも買いたしてるよ。\nかわを剥ぐ刃物とか。革のほうね。
@32 workshop dusk | kano serious casual | desk | flashback
それから毎週、土曜の三時。\nあのバーで図面を広げてから、工房へ。\n月謝のかわりに、鍵と店の電話を預かる。\nこれが、「同じ場所」の正体だった。
@33 back_street night | phone | flashback
ore: 『きのうは楽しかったね』は……。
@34 workshop dusk | kano laugh casual left | gal laugh casual right | flashback
kano: [ギャル]ちゃんあて。\n初めて、まっすぐ縫えた日だったの。
@35 gloom | ore wry | close
うかれて、宛先をまちがえた。\n俺の地獄の六日間は、\nまっすぐな縫い目から始まっていた。
[fade]
@36 back_street night | kano neutral left date | ore serious point right
ore: じゃあ、月曜の夕方は。\nこの路地で、あの人が\n君の耳もとまで、背中を折ってた。
@37 back_street night | kano smile chin date | close
kano: [ギャル]ちゃんが、初めて席を外した日。\nお兄さんに帰り道を聞いたら、\n声が小さいから、かがんでくれて。\n夜の『ありがと』は、そのお礼。
@38 back_street night | gal grin peace date
gal: ついでに。水曜、あの子の部屋にいたのは\nうちの猫のカカト。兄貴の靴下でしか寝ない。\n八月の一泊は、ウチと相部屋だし、\n川で撮った写真は、兄貴が落ちた直後。
@39 back_street night | ore doubt | close
ore: 水曜の風邪は、猫のせいか。\nあの晩、部屋で何をしてたんだ。
@40 back_street night | her_shoes
kano: 染めたての革を、ベランダに干してたの。\nマグに水をくんで、しめらせながら。\nお兄さんがひざをついたのは、この靴の試験。\n百日目で、合格。本番の革を切っていいって。
@41 back_street night | kano shy left date | ore think chin right
ore: おめでとう。……すごいよ。\n木曜に探してたのは、その日数の手帳か。\nでも金曜のナプキンには、もうひとつ。\n九百いくつ。
@42 back_street night | kano evasive date | close
kano: あれは、なんでもない数字。\nほんとだよ？
@43 back_street night | kano shock cover left date | gal wry point right date
gal: ついてる、ついてる。
kano: ……ひとつくらい、残させて。\nあと三十回寝たら、わかるから。
@44 sky night
[music off fade] [fade]
-> 1003
