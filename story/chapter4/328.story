@1 downtown night | ore serious point
[wait 0.5] [music off]
@2 station_front night | kano neutral | close
kano: あるよ、川。\n家から、二百三十歩のところ。
@3 | kano sad | close | dim
kano: 見に来てって、三回誘ったよ。\n[俺]くん、三回とも、\n「そのうちな」って言った。
@4 downtown night | ore shock | close
ore: あ……。\nそれは、その、お父さんがこわくて。
@5 station_front night | kano cold crossed right | ore away far-left
kano: わたしの育った町に、\n何があるかも知らないのに、\nないものだけ、よくわかるんだね。
@6 | tote ringing | focus
[effect SE_PHONE_CALL_KANO]
@7 | kano evasive phone tote
kano: …………。\nいまのは、わたしのじゃないよ。\nわたしのは、手に持ってるから。
@8 | kano worried phone tote left | ore doubt right
kano: わたしのかばんの中で、\nだれかのが、鳴ってるだけ。
@9 downtown night | ore worried wave
ore: それ、ふつうはもっと驚くところだろ。\nなあ、待ってくれ。
@10 station_front night | kano sad run
kano: 言いすぎた。ごめんね。\nあしたは、楽しい日にしようね。
@11 | kano away distant
[effect SE_DASH0] [fade]
@12 downtown night | ore sigh | close
ore: あるのか……川……。 [music 17]
@13 station_front night | dim | item_photo
問題は、川ではなかった。\n川の手前に写っているほうだった。\n俺は切り札を持ったまま、背景に賭けたのだ。
@14 gloom | ore sad
二台目の電話のことも、聞けなかった。\n三回の「そのうち」が重くて、\n足が一歩も出なかった。
@15 sky night
[music off fade] [fade]
-> 306
