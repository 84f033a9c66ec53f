# White: he has every reason to stay hidden, and runs.

@13 back_street night | otoko shock left y=-50 | drunk shock right | tilt | shock
[effect SE_DON1] [music off]
@14 back_street night | kano surprised left date parcel | otoko sigh y=-30 scale=1.06 | drunk shock right | wide
男はただ、つま先をこつんと叩いて、\n立っただけだった。\nそこへ、月曜に俺が下じきにした、\nあの酔っぱらいが突っこんだ。
@15 back_street night | kano worried clasp date parcel
kano: だ、だいじょうぶですか？\nあの、お水、買ってきましょうか。
@16 back_street night | drunk angry point | close tilt
酔っぱらい: いてえなあ！　どいつもこいつも、\n若いってのは、罪だねえ……おっとっと。\nねえちゃん、ちょいと、つかまらせて。
@17 back_street night | kano shock clasp right date parcel | drunk angry reach to-chest left | tilt-left
kano: だめ！　それ、手すりじゃないです！\nつかまるなら、わたしの腕に！ [music 13 fade]
@18 back_street night | otoko worried bend left y=-60 | back_pain left y=-60 | kano shock clasp right date parcel | drunk angry reach to-chest x=20 | wide | peek
男は、腰を押さえて動けない。\n[カノジョ]は包みを抱えたまま、\nずるずると引っぱられていく。\n出ていけば、六日間の尾行がばれる。
@19 back_street night | dim | ore worried | close | think
あの包みは、たぶん男への贈り物だ。\n守ってやる義理はない。\n隠れている理由なら、百個あった。
@20 back_street night | kano cry clasp date parcel | face | focus
kano: 痛っ……はなして！
@21 back_street night | ore angry run | tilt | speed
ore: その手を、はなせえっ！ [wait 2] [effect SE_DASH1]
[effect SE_DON1] [fade]
@22 flying_catch
[ギャル]の予言どおり、三歩目で\n靴底が飛んだ。四歩目からは、俺が飛んだ。\n気づくと、[カノジョ]を抱えていた。 [effect SE_HOLD] [music off fade]
@23 back_street night | kano surprised date parcel | face
kano: [俺]、くん……？
@24 back_street night | kano surprised left back date parcel | ore angry fists right
ore: この人に、さわるな！\n指をけがしてるんだ！\n月曜より、二枚も増えてるんだぞ！
@25 back_street night | ore angry point | close | focus
ore: そっちの、灰色のあんたもだ！\nあんたが誰でも、かまわない！
@26 back_street night | ore cry fists | close tilt-left
ore: いや、かまう！　すごくかまうけど、\nそれは、あとでひとりで泣くから！
@27 back_street night | kano moved cover left date parcel | ore sad clasp right
ore: ……この人が選んだんなら、\nせめて、ちゃんと守ってください。\n方向音痴なんです。お願いします。
@28 back_street night | old_sneaker broken
路地が、しんとした。\n男は俺の顔を見ず、\n靴下のはみ出た右足を、じっと見た。
@29 back_street night | otoko think chin | close
[tap]
@30 back_street night | otoko tender | close
男: ……二十五・五。甲高。\nそうか。あんたか。\n……いい足だ。
@31 back_street night | otoko away distant x=-50 | drunk away distant x=60
[effect SE_WALK_M]
@32 back_street night | kano neutral left date parcel | ore doubt right | wide
男は酔っぱらいの襟をつまんで、\n大通りのほうへ運んでいった。\n酔っぱらいは、運ばれながら寝ていた。\n決闘は、足をほめられて終わった。
@33 back_street night | kano worried date parcel | close
kano: ……あの。\nいつから、そこにいたの？
@34 back_street night | ore evasive | close
ore: 月曜から。
@35 back_street night | kano wry scratch date parcel
kano: げつ……。\nうん。知ってた。ぺたぺた鳴ってたから。\nでも、出てくるとは思わなかった。
ore: 俺も、思わなかった。\nひざが、まだ笑ってる。
@36 back_street night | kano tender date parcel | close
kano: 血が出てる。座って。\n絆創膏なら、売るほどあるから。
@37 back_street night | kano surprised left date parcel | ore serious right
ore: ありがとう。……貼り終わったら、\n話があるんだ。俺のほうから。
@38 sky night
[fade]
-> 1001
