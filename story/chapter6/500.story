@1 sky morning
[wait 0.5] [music off fade]
[tap]
[music 15] [fade]
@3 ore_room morning | ore serious | wide
土曜日は、腹が立つほど晴れた。\n洗濯にも、行楽にも、\n破局にも向いた天気である。
@4 | ore closed | close
意外なことに、よく眠れた。\n試験の前の晩も、そうだった。\nあきらめのついた科目ほど、よく眠れる。
@5 | ore surprised phone
gal> 起きてる？　きょう変装してきて
@6 | phone
[thread-list] [phone-open]
@7 | ore doubt phone | close
ゆうべの去りぎわの声が、ウソのようだ。\nあの続きを聞くな、という意味だろう。 [thread gal]
@8 | ore think chin
変装。うちにあるのは、\nバイトの制服と、新歓でかぶった馬だけだ。
@9 | ore neutral phone
ore>gal 何に化ければいい？ [wait 0.5]
@10 | phone | close
[wait 2] [read gal]
@11 | ore wry phone
gal> 目立たなくて、誰の記憶にも残らない人
@12 gloom | ore sigh
準備は、二十二年前に終わっていた。
@13 ore_room day | ore neutral
[thread-list] [phone-close]
@14 | empty_shoebox
机の上に、靴の箱が出しっぱなしだ。\nふたを開ける。薄紙と、乾燥剤。\n何度見ても、靴は生えてこない。
@15 | dim | item_memo
その隣に、きのうの原稿。\n一文字も減らさずに、持ち帰ってきた。
@16 | ore think | close | think
きょう、もし彼女がクロだったら。\nこの話は、しなくてよくなる。\n向こうのウソのほうが、大きいから。
@17 | ore shock | face
いま、少しほっとした。\n自分がそういう計算のできる男だと、\nこんな朝に知りたくはなかった。
@18 | ore serious fists
決めた。何を見ても、靴のことは言う。\nシロでも、クロでも。\nおつりを期待しないで、払う。
[fade]
@19 genkan day his | ore neutral | wide
玄関で、相棒その一に足を入れる。\n高校から履いている、灰色の残骸だ。
@20 | sneaker_thumb grimy
ピンクのテープは三日ぶん黒ずんで、\n端がめくれかけていた。\n親指で、ぎゅっと押さえる。
@21 | ore tender | close
頼むぞ。きょう一日だけ、黙っていてくれ。\nしゃべるのは、俺がやる。
@22 genkan day his open | ore away
ドアを開けると、\nどこかの家の、ふとんを叩く音がした。 [effect SE_DOOR_OPEN]
@23 residential day | ore serious walk | wide
次にここへ帰ってくるとき、\n俺に彼女はいるのだろうか。\nとりあえず、ガスの元栓は閉めた。
@24 sky day
[effect SE_DOOR_CLOSE] [fade]
-> 501
