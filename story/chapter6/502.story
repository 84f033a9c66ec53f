@1 park day
[loading]
[wait 0.5] [music off]
[music 20]
[fade]
@3 | gal date neutral chin left | ore neutral right
gal: じゃ、議題その一。\nクロだったら、どうすんの。
@4 | ore shock | close | shock
ore: い、いきなり本丸！？\nふつう、持ち物の確認とかからだろ。 [effect SE_SHOCK]
@5 | gal date serious | close
gal: だいじなことじゃん。見ました、クロでした。\nそこで幕は下りないんだよ。\n次の日も、日曜が来んの。
@6 | gal date serious left | ore evasive right
ore: どうするって、そりゃあ……。\nそのときは、だから……。
@7 | ore think | face | think
驚いたことに、白紙だった。\n六日間、知ることばかり考えて、\n知ったあとのことは一秒も考えていない。
@8 | pan-left
車を追いかける犬と同じだ。\n追いついても、運転はできない。
@9 | gal date neutral crossed | wide
[ギャル]は、せかさなかった。\n俺のつま先を、じっと見ている。\nうかつな答えは、足からばれる。
@10 | gal date serious | face
[question 0]
* たぶん、\n許してしまう [gal +4] -> 505
* 相手と\n決闘する [gal +9] -> 504
* [ギャル]に\n乗りかえる [gal -2] -> 503
