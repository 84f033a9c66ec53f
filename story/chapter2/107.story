@1 campus_gate day
[loading]
[music 2 fade] [fade]
@2 lecture_hall day | ore sigh | desk
[tap]
[fade]
@3 sky day
[wait 0.3]
[music 6 fade] [fade]
@4 street day | ore smile walk | wide
出席には、「はい」の「い」で間に合った。\n午後は空き。商店街は、秋の大感謝祭だ。
@5 | ore closed crossed
歩きながら、きのうの俺を反省した。\n隠れて、つけて、得たものは自己嫌悪だけ。\nきょうの俺は、信じる男でいこう。
@9 | clerk neutral gift ticket left | ore think chin right
[カノジョ]はいまごろ、家でレポートだ。\n何かおみやげでも買っていこうか。
店員: あんみつ無料券、お配りしています。\n本日かぎりです。押さないでください。\n誰も押していませんが。
@7 | crowd | kano think walk distant x=20 | passerby lady walk x=-110 | passerby elder walk x=150
人ごみの向こうを、誰かが横切った。\nミント色のカーディガン。長い髪。\n家にいる人に、よく似ている。
@8 | kano neutral hold memo | focus
メモを片手に、早足で。指には絆創膏。\n似ているどころか、\n歩幅まで、きっかり六十二センチだ。 [effect SE_GIWAKU2]
@9
ただの買い物なら、俺は二日つづけて\n恋人をつけた男になる。\nそうでないなら、答えがいま、角を曲がる。
[turning-point]
* 信じて見送る -> 108
* あとを追う -> 109
