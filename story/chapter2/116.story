@1 downtown dusk | kano away distant | speed
[wait 0.5] [music 13]
@2 | ore serious run | wide | speed
名前は捨てた。棚には後日あやまる。\n右足をすり足にして音を殺し、\n俺は能楽師のように、街を駆けた。
@3 back_street dusk | kano away still distant x=150
駅裏の路地に入る。きのう、影を見た場所だ。\n古いれんがのビルの、鉄の扉の前で、\n彼女は止まった。 [music off fade]
@5 | intercom_press
表札には「沓沢ビル」。くつざわ、と読む。\n看板はない。何のビルかも、わからない。\n彼女は見もせずに、インターホンを押した。
@6 | kano away x=-110 | medium pan-right
kano: わたし。
@7 | ore shock | face
三文字だった。\n声だけでわかる相手にしか、できない名乗りだ。
@8 | kano away back x=190 scale=0.5 y=195 | wide pan-up | window_curtain
三階の窓で、何かが動いた。\n鍵のあく音がする。\n彼女の手が、扉にかかる。
@9 | ore worried cover | close | pan-left
もっとよく見ようと、街灯のかげで\n体重を右足へ移した。\n移してから、どっちの足か思い出した。
@10 | old_sneaker | focus
ぺたん。
@11 | kano away | pan-right | shock
kano: ……そこに、誰かいる？ [effect SE_SHOCK] [shake 2 0.5]
@12 | ore fluster | close | think
出ていけば、尾行を白状することになる。\n隠れとおせば、あの扉が閉まるのを\nここから見ていることになる。
@13 | kano away | wide pan-right | dim
[turning-point]
* 出ていく -> 118
* 猫のふりをする -> 117
