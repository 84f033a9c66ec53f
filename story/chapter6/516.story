@1 cafe day | gal date smile drink left | ore doubt right | cafe_table
[wait 0.5] [music 20 fade]
[effect SE_GIWAKU2]
@2 | parfait
gal: すいませーん、栗のパフェも。\nうん、三つ目。ゆっくりでいいんで。\nできるだけ、ゆっくりで。
@3 | gal date evasive drink spoon | close
gal: ……なに、その目。まだ一時すぎじゃん。\nべつに、引きとめてるとかじゃないし。\n栗が、ウチを引きとめてんの。
@4 | gal date think point pale left | ore doubt crossed right | cafe_table
gal: あ、そうだ。本人に聞いてみなよ。\n「いま何してる？」って。\n案外、ふつうの用事かもじゃん。
ore: 会えないって言われた日に、か？\nそれと[ギャル]、さっきから顔が青い。
@5 | gal date pout pale | close
gal: 抹茶の照り返し。いいから送る。\nちゃんとした答えが来たら、解散ね。
@6 | ore serious phone | cafe_table
ore: ……わかった。\n土曜の予定を聞くのに、六日かかった。
@7 | phone
[music off fade] [thread-list] [phone-open]
@8 | ore serious phone | close
[thread kano]
@9 | ore neutral phone | cafe_table
ore>kano きょうって、どんな用事？　いま何してる？ [wait 2]
@10 | phone | close
[wait 2.5] [read kano]
@11 | ore surprised phone | close
kano> 用事、なくなったの。風邪がぶり返しちゃって。一日おうちで寝てるね [wait 2]
@12 | ore sad phone | close
kano> お見舞いはいいからね。ずっと寝てるだけだから。ほんとだよ？
@13 | coffee
[thread-list] [phone-close]
@14 | gal date worried left | ore sad right | cafe_table | parfait_glass half
ore: 風邪だって。\n一日、寝てるって。
@15 | gal date laugh clasp | cafe_table | parfait_glass half
gal: ほら！　解決！　病人は浮気しない！\nよかったじゃん、帰ろ帰ろ。\nなんなら、カラオケ行く？
@16 | ore serious | close
ore: 帰らないよ。帰ったら今夜、天井を見ながら、\n「寝てたんだ」って百回唱えることになる。\nもう、あの天井は見あきた。
@17 | gal date surprised | close
gal: …………。\nパフェ三つ食べた女の立場は？ [music 8]
@18 | gal date pout left | ore wry right | cafe_table | parfait_glass half
ore: やっぱり、時間かせぎだったのか。
@19 | gal date fluster wave | cafe_table | parfait_glass half
gal: ち、ちがうし。栗の旬が短いだけだし。
@20 | ore tender | close
ore: 俺が傷つかないように、だろ。\n午前中、楽しかったよ。\nおかげで、ひざも言うことを聞きそうだ。
@21 | gal date sad | close
gal: ……そんな、いいもんじゃないよ。\n半分は、ウチが楽しかっただけ。
@22 | gal date sad left | ore smile right | cafe_table | parfait_glass half
ore: 半分も楽しかったなら、彼氏役も本望だ。\nじゃあ、行ってくる。
@23 | gal date angry fists | cafe_table | parfait_glass half
gal: 待った。連れてくって言ったの、ウチだし。\n四十秒ちょうだい。栗、片づける。
@24 | gal date closed left | ore shock right | cafe_table | parfait_glass empty | speed
ore: 飲んだ！？\nパフェって、飲めるのか。
@25 street day | gal date sigh walk | wide
gal: うっぷ。……まず家ね。\nほんとに寝てるなら、カーテン閉まってるし。
@26 | gal date neutral point
gal: こっち。ひと駅なら、電車待つより\n肉屋の横、抜けたほうが早いから。
@27 residential day | gal date walk left | ore walk neutral right | wide
ore: へえ、こんな道あったんだ。\nそれで、次の角を……。
@28 | gal date away | wide pan-right
gal: ミラーんとこ右でしょ。\nそのあと、犬がほえる家を左。
@29 | ore smile
ore: そうそう。あの犬、誰にでもほえるんだ。
@30 | gal date smile wave left | dog wag right | wide
gal: よーしよし、ゴンザレス。ひさしぶり。\nほら、置いてくよ。 [effect SE_WALK_W]
@31 | gal date away distant | ore doubt left | dog bark right | wide
犬は、しっぽを振っていた。\n何十回も前を通っている俺には、\nいつもどおり、ほえた。
@32 | ore doubt | close tilt
ore: ……なあ、俺、まだ一回も道を教えて――\nおい、待てって！ [music off fade]
@33 | ore run | wide | speed
[effect SE_DASH0] [fade]
-> 517
