!cleared-road

@1 station_front night | ore tender clasp
[wait 0.5] [music 31 fade]
@3 sparkle | ore laugh fists
いとこ！\nなんと美しい三文字だろう。\n親のきょうだいの、子ども！
@4 sky day | item_photo | dream
言われてみれば、よく似ていた。\n目がふたつ、鼻がひとつ。位置まで同じだ。
@5 back_street dusk | otoko neutral back | dream
いとこなら、土曜に会ってもいい。\nビルの裏口から入ってもいい。\n親戚とは、勝手口から来るものだ。
@6 hearts | ore tender clasp | close
将来は、俺のいとこにもなる人だ。\n正月には、高いところの物を取ってもらおう。
@7 station_front night | ore grin phone
相棒への報告は、あとでいいだろう。\n「事件は解決、犯人は親戚」。\n悔しがる顔が目に浮かぶ。
@9 | ore away distant | dream
いいと言われると、見送りたくなる。\n勇んで突っこんだ改札は一度閉まったが、\nそれすら、抱擁に思えた。
@11 sky night | dream
[fade]
-> 332
