@1 downtown day | gal date neutral left | ore angry right
[wait 0.5] [music 17]
@2 | otoko smirk shadow | horror
ore: あの男のせいだ。ああいう背の高いのは、\n甘い言葉で、次々に女の子をだますんだ。\n家には、バラの風呂がある。
@3 | gal date angry point
gal: ないし！　あいつ、一日に十語も話さないし！\n風呂はカビてるし！
@4 | gal date shock left | ore doubt right
ore: ……あいつ？
@5 | gal date evasive scratch | close
gal: って顔、してそうじゃん。聞いた感じ。\nたぶん。おそらく。統計的に。
@6 | gal date cold
gal: てかさ。悪者がひとりいたら、楽だよね。\nあんたもあの子も、出てこない話になって。
@7 | gal date away left | ore sad right | wide
[gauge gal]
-> 530
