@1 izakaya night | ore worried phone | dim
[wait 0.5] [music 3] [call-from kano] [phone-open]
@2 | ore serious phone | close
座敷の隅へ這っていき、息を吸う。\n聞くのは熱のことだけ。ほかは、飲みこむ。
@3 | ore neutral call
[effect SE_PHONE_BTN] [call-talk kano]
@4 | ore neutral call left
kano: あ、[俺]くん？　いま、わらじ屋？\nちゃんと着いた？　靴、脱いだ？
@5 | ore wry call | close
ore: 脱いだよ、座敷だし。\nそれより、風邪は。熱は？
@6 kano_room night drawn | kano smile call home shadow
kano: え？　……あ、うん。あるよ、ふつうに。\nそれでね、きょうは何時までいる？\nあと二時間は、そこにいるよね？
@7 izakaya night | ore doubt call | close
ore: たぶん、いるけど。\n……どうして、そんなこと。
@8 | ore surprised call | tilt | focus
がしゃん、と向こうで何かが倒れた。\n声が、すっと受話口から遠ざかる。
@9 kano_room night drawn | kano laugh home shadow | close tilt
kano: あ、こら、だめ。いま電話中……\nふふっ、もう、くすぐったいってば。
@10 izakaya night | ore shock call | face | shock
ore: ……[カノジョ]？\nもしもし。誰か、いるのか？
@14 | ore shock call | dim
[call-end kano]
@15 | ore sad phone | close | think
切れた。\n通話時間、四十一秒。\nそのあいだ[カノジョ]は、\n一度も咳をしなかった。 [music off fade]
@16 | ore serious phone | face | think
[turning-point]
* かけ直す -> 208
* 聞かなかった\nことにする -> 232
