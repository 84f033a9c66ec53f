@1 back_street dusk | kano surprised | close
[wait 0.5] [music off]
[tap]
@2 | kano smile clasp parcel
kano: レポートだよ。\n……内容、聞きたい？
@3 | ore smirk crossed
ore: 聞こうじゃないか。\nほんとうに書いてたなら、言えるはずだ。
@4 | ore grin | close | think
勝った、と思った。\nウソのレポートなら、三行でつまる。
@5 | kano closed point parcel
kano: 題は「中世ヨーロッパの塩の道」。\n第一章、岩塩。第一節、そもそも塩とは。\n人体には約二百グラムの塩分があり――
@6 | kano closed point parcel left | ore shock right
ore: あれ。……あの、ちょっと。\nもしかして、もう書きあがってるのか？ [music 17]
@8 sky dusk two
先月のうちに、書きあがっていた。\n塩は山を下り、川を渡り、関税をかけられた。\nカラスが二羽、家へ帰っていった。
@9 back_street dusk | kano laugh point | close
kano: ――以上が第四章、にしんの塩漬け。\nここからが、おもしろいところでね。
@10 | ore cry clasp
ore: 信じます。家にいました。\nだからもう、にしんを休ませてやってくれ。
@11 gloom | ore sigh | close
書いてあることと、きょう書いたことは別だ。\nそう気づく力は、\n第三章あたりで、塩に吸われていた。
@12 back_street dusk | kano smile wave parcel
kano: じゃあ、面接の前に、\nひと回りして頭を冷やしてくるね。\nついてきたら、第五章だよ。
@13 | kano away | wide pan-left
[effect SE_WALK_W]
@14 back_street dusk | pan-left
[tap]
@15 | ore sigh | wide
ore: ……行った。\nじゃあ、この扉の前で待ってれば――
@16 | ore surprised | close pan-right
ビルの反対側で、扉の閉まる音がした。\n裏口があるなら、表口もある。\n建築の基本だった。
@17 | ore away far-left | wide pan-up | window_kano
kano: （三階の窓から）\n[俺]くーん。暗くなる前に帰ってねー。
@18 | ore sad | wide
ore: ……はーい。\nのどが、かわいたな。
@19 | ore away | wide pan-left
[music off fade] [fade]
-> 133
