@1 downtown day | ore think | close
[wait 0.5] [music off fade]
@2 | pocket
いちばん底に、ひとつあった。\n小さくて、湿っていて、\n三か月、さわらずにいたものが。
@3 | gal date neutral left | ore serious right
ore: 七月だ。夏休みの、少し前。\n夜中に急に、うちへ来た日がある。
@4 | gal date shock | close
gal: ……七月の、何日。
@5 | gal date evasive
gal: や、べつに何日でもいいんだけど。\n十七日とか、そのへん？
@6 | ore surprised | close | focus
ore: そう、十七日。よくわかるな。\nあの日、[カノジョ]、目がはれてた。 [effect SE_GIWAKU1]
@7 | ore sad | face | think
花粉だろう、と俺は思った。\n七月に。\n思うことに、したのだ。 [music 11 fade]
@8 | gal date sad left | ore sad right
ore: 玄関から、上がろうとしなくてさ。\nひとつだけ聞いて、帰ったんだ。
@9 | gal date worried clasp | close
gal: ……なんて？
@10 genkan night his | flashback
[fade]
@11 genkan night his open | kano summer sad left | ore summer surprised right | flashback
ore: どうしたんだ、こんな時間に。\n麦茶、飲んでく？
@12 | kano summer sad clasp | close | flashback
[tap]
@13 | ore summer wry scratch | flashback
ore: ああ、あの靴？　元気だよ。\n箱の中で、大事にしてる。\n……それを聞きに来たのか？
@14 | kano summer moved | face | flashback
kano: うん。それだけ。\n……そっか。元気なんだ。よかった。
@15 genkan night his | flashback
[music off fade] [fade]
@16 downtown day | ore worried | close
あのとき彼女は、箱をさがそうともしなかった。\n俺の顔だけを見ていた。\n答えを知っている人の、聞き方だった。
@17 | ore shock | close tilt | shock
ore: まさか、知ってたのか？\nいや、でも、どうやって。\nあの靴は、知らない子が履いていったのに。 [effect SE_GIWAKU2]
@18 | gal date sad | close pan-down
gal: ……さあ。\nせまい町だからね。
@19 | gal date away left | ore worried right | wide
[gauge gal]
-> 530
