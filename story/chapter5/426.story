@1 cinema film audience | ore serious right | cinema_seats
[wait 0.5] [music 18]
@2 | ore think chin | close
これは捜査ではない。\n飲み物をふたつ持つのは、あの指では大変だ。\nつまり、運搬の手伝いである。
@3 | ore evasive bend | medium
腰をかがめて、通路へ出る。\nこういう歩き方ばかり、うまくなった。
@4 cinema film | film
スクリーンの探偵と、目が合った。\nやめておけ、という顔をしていた。\nそっちこそ、少しはふり向け。
@5 cinema_lobby | ore evasive | face
重い扉を、肩で押す。売店に並んでいてくれ。\nメロンソーダで迷っていてくれ。
@6 black
[music off fade] [fade]
@7 cinema_lobby
[tap]
@8 | clerk neutral away distant x=40
売店には、誰も並んでいなかった。\n例の係員が、ポップコーンを見つめている。
@9 | kano date away-call leather tote distant x=170 | ore away left
いた。目玉のポスターの横で、背を向けている。\n片手を耳にあてて、何度もうなずいて。\n……スマホは、席にあるのに。
@10 | second_phone talking
革のケースの、小さな電話だった。\n「はい。受け取りました。\nあした、三時。\nいつもの場所で」
@11 cinema film audience | kano date smile clasp left | ore shock right | cinema_seats
俺は、彼女より先に席へ戻った。\n二分後、「ただいま」と座った彼女は、\n飲み物を持っていなかった。 [effect SE_GIWAKU2]
[fade]
-> 416
