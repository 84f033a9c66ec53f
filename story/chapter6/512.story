@1 park day | gal date worried left | ore neutral right
[wait 0.5] [music 17 fade]
@2 | ore wry shrug
ore: 絶交だな。ウソつきは、週にひとりが限度だ。\n俺を入れたら、もう定員オーバーだし。
@3 | gal date laugh | close
gal: だよねー！　わかるー。\nウチでも、そうするわ。
@4 | gal date smile left | ore smile right
ore: その点、[ギャル]は楽でいいよ。\n思ったこと、ぜんぶ口に出るから。
@5 | gal date away | wide
gal: あはは。でしょ。\n……のど、かわいた。店、入ろ。\nいまのうちに、おごってもらっとく。
[gauge gal]
[wait 0.5] [music off fade]
-> 516
