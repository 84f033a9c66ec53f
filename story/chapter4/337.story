@1 downtown night | ore fluster
[wait 0.5] [music off]
@2 station_front night | kano worried | close
kano: [俺]くん？　だいじょうぶ？\nさっきから、口だけ動いてるよ。
@3 downtown night | ore sigh hip
ore: は……はち、……はあ、\nしゃ……げほっ。
@4 station_front night | kano surprised | close
kano: 蜂？　刺されたの？\nいいから、お水飲んで。\n急に走るからだよ。散歩の人なのに。
@5 | kano worried phone
kano: あ、もうこんな時間。行かなきゃ。\nそれ、あげる。\n話は、あしたゆっくり聞くね。
@6 | kano away distant
[effect SE_DASH0] [fade]
@7 | ore sigh | wide
[music 17 fade]
@8 downtown night | ore closed | close
八月、写真。\nたった二語が、肺から出てこなかった。
@9 station_front night | pocket_photo
写真はポケットの中で、\n手の汗を吸って、しわをひとつ増やした。
@10 | water_bottle
もらった水は、ふたがゆるめてあった。\nこういうことをする人なのだ。\nだから、困っているのだ。
@11 sky night
[music off fade] [fade]
-> 306
