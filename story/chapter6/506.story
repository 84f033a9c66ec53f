@1 park day | pan-left
[wait 0.5] [music 20 fade]
@2 | gal date surprised point
gal: あっ、クレープの車！\n議題その二、糖分。張りこみの基本っしょ。
@3 | gal date grin left | ore sigh right
gal: いちごチョコ、ふたつ。彼氏役のおごりで。\nだいじょぶ、まだ十一時だし。
@4 | gal date think hold crepe
gal: ……てかさ。聞いたことなかったけど。
@5 | gal date neutral | close
gal: あの子の、どこが好きなの。\n三つでいいよ。
@6 | ore think hold crepe | cream_drip
三つに絞るのに、時間がかかった。\nクリームが、手首まで垂れた。
@7 | ore tender | close
ore: 階段を、小さい声で数えながら上るところ。\n迷子になると、ちょっとうれしそうなところ。
@8 | gal date sad hold crepe left | ore laugh hold crepe right
ore: あと、不器用なのに、何でも手で作るんだ。\n去年のマフラー、台形でさ。\nそれから、くしゃみが必ず三回で――
@10 | gal date wry | close
gal: 四つ目入ってる。\n……いい、続けて。\n青あざって、押したくなるじゃん。
@11 | gal date evasive scratch
gal: じゃあさ。参考までに、ね。\n市場調査として、だけど。
@12 | gal date evasive | close pan-left
ore: うん。クレープ、握りつぶしてるぞ。
@13 | gal date shy | close
gal: ウチみたいのって、\nボロくんからは、どう見えてんの。
@14 | ore think | close
ore: どうって……。\nそうだな。水曜から見てきたかぎりでは。
@15 | gal date worried | face
[question 1]
* 派手で\nこわい [gal -2] -> 508
* いいやつ [gal +4] -> 509
* 手が職人\nみたいだ [gal +9] -> 510
