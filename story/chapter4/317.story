@1 campus dusk | ore evasive | close pan-left
[wait 0.5] [music 11]
@2 | ore closed | close pan-left | think
俺のウソは、いつも逃げるためのものだった。\n「平気」とか、「しまってある」とか。
@3 | ore serious | face
いま舌の上にあるのは、別の種類だ。\n人を、どかすためのウソ。
@4 | kano worried left | ore smile point right flip
駅の忘れもの窓口は見た？　と俺は言った。\n大学で拾われたものは、よくあっちに届く。\nたしか、もうすぐ閉まるはずだよ。
@5 | ore smile | close tilt pan-left | dim
ぜんぶ、でまかせだ。\n自分でも驚くほど、やさしい声が出た。
@6 | kano moved clasp | close pan-right
kano: そうなの？　知らなかった。\nありがとう。行ってみる。\n……[俺]くんがいて、よかった。
@7 | ore wry wave | pan-left
ore: ……うん。走ると転ぶぞ。\nゆっくりでいいからな。
@8 campus_gate dusk | kano away distant | petals ginkgo
[effect SE_DASH0]
@9 campus dusk | ore sad | close pan-left | dim
疑われもしなかった。\n信じている人をだますのは、\n開いているドアを押すより軽い。
@10 | ore serious run | speed
[effect SE_DASH0] [fade]
-> 318
